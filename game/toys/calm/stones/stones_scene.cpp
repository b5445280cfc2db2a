// The meditation stones' scene: a slate plinth on a sand table at dusk, 50 river stones made
// with the scene and parked out of sight, the spawn point over a small tray, the hint, the
// "BtnShake" button and the skin strip on its slide-out panel. MeditationStone brings stones in
// one by one and drags the one a finger holds; every stone clacks (Rumore3D) and raises the
// meter when it knocks inside the pile's "Point" zone. GravitySetting gives the scene -20.
#include "game/toys/calm/stones/stones_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/input/toy_touch.h"
#include "game/toys/calm/stones/meditation_stone.h"
#include "game/toys/calm/stones/stone.h"
#include "game/toys/calm/stones/stones_art.h"
#include "game/toys/common/buzz_gate.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/gravity_setting.h"
#include "game/toys/common/rumore_3d.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/slide_panel.h"
#include "game/toys/common/toy_scaffold.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kPlinthTop = -2.75f;
// The next stone waits on a small tray up on the left until a finger takes it down.
const Vec3 kTray{-1.55f, 1.7f, 0};
const Vec3 kSpawn{kTray.x, kTray.y + 0.55f, 0};

void buildStone(eng::Transform& container, int i, int shape, MeditationStone& logic,
                const std::shared_ptr<eng::Material>& material, BuzzGate& gate, ToyPlay& play) {
  auto& o = node(container, "Stone" + std::to_string(i), {-6.0f + 0.25f * static_cast<float>(i), -40, 0});
  auto& rb = o.addComponent<eng::Rigidbody>();
  rb.setMass(1);
  rb.setDrag(0.2f);
  rb.setAngularDrag(0.8f);
  // The pile stands in one plane facing the player, so a balance can be read and kept.
  rb.setConstraints(eng::kFreezePositionZ | eng::kFreezeRotationX | eng::kFreezeRotationY);
  rb.setKinematic(true);
  auto& col = o.addComponent<eng::MeshCollider>();
  col.setConvex(true);
  col.setMesh(stones_art::colliderStone(shape));
  col.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.9f, 0.05f}));
  auto& look = node(o.transform(), "Look");
  auto& r = look.addComponent<eng::MeshRenderer>(stones_art::meshStone(shape), material);
  auto& s = o.addComponent<Stone>();
  s.myRigid = &rb;
  s.type = shape;
  s.meditationStone = &logic;
  s.meshFilter = &r;
  s.meshCollider = &col;
  s.look = &look.transform();
  auto& touch = o.addComponent<ToyTouch>();
  touch.onPress.addWired(s, &Stone::Press);
  touch.onDrag.addWired(s, &Stone::Drag);
  touch.onHold.addWired(s, &Stone::Hold);
  touch.onRelease.addWired(s, &Stone::Release);
  auto& knock = o.addComponent<Rumore3D>();
  knock.play = &play;
  knock.suoni = stones_art::clacks();
  knock.sogliaRumore = 1;
  knock.gate = &gate;
  logic.stones.emplace_back(&s);
}

}  // namespace

void buildStones(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -0.4f, 0};
  look.stageLook.halfExtent = {3.0f, 4.4f};
  look.stageLook.backdropBottom = {0.92f, 0.80f, 0.70f, 1};
  look.stageLook.backdropTop = {0.74f, 0.72f, 0.86f, 1};
  look.stageLook.lightDirection = {0.4f, -0.6f, 0.7f};
  for (int i = 0; i < stones_art::kSkins; ++i) look.designs.push_back(stones_art::skinPicture(i));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  if (scaffold.camera) scaffold.camera->transform().setLocalEulerAngles({8, 0, 0});
  eng::GameObject& rootObj = toy.root;
  eng::Transform& root = rootObj.transform();
  rootObj.addComponent<GravitySetting>();

  // The sand table, the slate plinth and the pile's zone above it.
  auto& sand = shape(root, "Sand", eng::meshes::roundedBox({16, 0.6f, 7}, 0.1f, 3), mats::matte({0.90f, 0.82f, 0.68f, 1}),
                     {0, kPlinthTop - 0.85f, 2});
  sand.addComponent<eng::BoxCollider>().setSize({16, 0.6f, 7});
  auto& plinth = shape(root, "Plinth", eng::meshes::roundedBox({4.6f, 0.5f, 2.2f}, 0.18f, 6),
                       mats::matte({0.34f, 0.36f, 0.40f, 1}), {0, kPlinthTop - 0.25f, 0.2f});
  plinth.addComponent<eng::BoxCollider>().setSize({4.6f, 0.5f, 2.2f});
  auto& zone = node(root, "PileZone", {0, kPlinthTop + 2.6f, 0});
  zone.setTag("Point");
  auto& trigger = zone.addComponent<eng::BoxCollider>();
  // Thin in depth: its faces stay behind the stones' fronts, so a finger's ray meets the stone.
  trigger.setSize({4.6f, 5.4f, 0.3f});
  trigger.setTrigger(true);
  auto& shade = node(root, "PlinthShadow", {0.25f, kPlinthTop - 0.54f, 0.6f}, {90, 0, 0});
  shade.transform().setLocalScale({6.0f, 3.2f, 1});
  shade.addComponent<eng::MeshRenderer>(floorShadowQuad(), floorShadowMaterial())
      .propertyBlock()
      .setColor("_Color", Color{0.25f, 0.18f, 0.10f, 0.45f});

  auto& tray = shape(root, "StoneTray", eng::meshes::roundedBox({1.9f, 0.2f, 1.4f}, 0.08f, 4),
                     mats::toyPlastic({0.62f, 0.44f, 0.30f, 1}), kTray);
  // Slick, so a stone pulled down and across slides off it rather than sticking.
  auto& trayCol = tray.addComponent<eng::BoxCollider>();
  trayCol.setSize({1.9f, 0.2f, 1.4f});
  trayCol.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0, 0}));
  // Its rim is only drawn, so a stone slides straight off toward the pile.
  for (float side : {-1.0f, 1.0f})
    shape(tray.transform(), "TrayLip", eng::meshes::roundedBox({0.1f, 0.16f, 1.4f}, 0.04f, 3),
          mats::toyPlastic({0.55f, 0.38f, 0.26f, 1}), {side * 0.95f, 0.12f, 0});

  auto& controller = node(root, "Stones");
  auto& logic = controller.addComponent<MeditationStone>();
  logic.play = &toy.play;
  auto& spawn = node(root, "StoneSpawn", kSpawn);
  logic.pos = &spawn.transform();
  logic.material = mats::toyPlastic(Color::white());
  // Smooth river stone, not glazed: a soft sheen rather than a plastic shine.
  logic.material->setFloat("_Glossiness", 0.32f);
  for (int i = 0; i < stones_art::kSkins; ++i) logic.texture2Ds.push_back(stones_art::skin(i));
  logic.material->mainTexture = logic.texture2Ds[0];
  auto& gate = controller.addComponent<BuzzGate>();
  // Every stone's shape is drawn as it is made: no two in a row alike.
  for (int i = 0; i < logic.numStone; ++i)
    buildStone(controller.transform(), i, logic.drawShape(), logic, logic.material, gate, toy.play);
  logic.knock = stones_art::clacks()[0];

  auto& hint = node(root, "StoneHint", {0.9f, kTray.y + 0.5f, -0.3f});
  auto& hintText = hint.addComponent<eng::TextMesh>("Drag a stone\nonto the pile");
  hintText.characterSize = 0.3f;
  hintText.color = {0.36f, 0.30f, 0.40f, 1};
  logic.tutorial = &hint;

  auto& button = node(root, "BtnShake", {1.9f, kTray.y - 0.6f, -0.4f});
  // A slate ring round a lighter cap, so the button reads as a pressable stone set in its rim.
  shape(button.transform(), "Rim", eng::meshes::cylinder(0.58f, 0.12f, 36), mats::matte({0.34f, 0.36f, 0.42f, 1}),
        {0, 0, 0.08f}, {90, 0, 0});
  shape(button.transform(), "Plate", eng::meshes::cylinder(0.46f, 0.16f, 36), mats::toyPlastic({0.50f, 0.60f, 0.82f, 1}),
        {}, {90, 0, 0});
  auto& label = node(button.transform(), "Label", {0, 0, -0.12f});
  auto& text = label.addComponent<eng::TextMesh>("Shake");
  text.characterSize = 0.2f;
  text.color = {0.98f, 0.98f, 1.0f, 1};
  button.addComponent<eng::BoxCollider>().setSize({1.0f, 1.0f, 0.3f});
  button.addComponent<ToyTouch>().onPress.addWired(logic, &MeditationStone::PressShake);

  scaffold.picker->onEarned.addWired(logic, &MeditationStone::OnEarned);
  slideOutPicker(*scaffold.picker, /*startShown=*/false);
}

}  // namespace calmora
