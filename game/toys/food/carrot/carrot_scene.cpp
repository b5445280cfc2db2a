// The chopping board: a long wooden board on a table, seen from the cook's side and a little
// above, a vegetable lying across the view and a chef's knife over it. The camera rig
// ("CameraRig") carries the camera, the knife and the score; Carota steps it along the vegetable
// one slice per chop. A tap anywhere over the board ("ChopArea") chops, "BtnShake" scatters the
// slices, the picker chooses the vegetable (the first is free).
#include "game/toys/food/carrot/carrot_scene.h"

#include "engine/anim/animator.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture2d.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/app/play/design_picker.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/kitchen_props.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/food/carrot/carota.h"
#include "game/toys/food/carrot/carota_pezzi.h"
#include "game/toys/food/carrot/carrot_look.h"
#include "game/ui/widgets.h"

#include <memory>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;
namespace look = carrot_look;

constexpr float kKnifeRest = 1.5f;
constexpr float kBoardFar = 12;  // the board runs from the vegetable's tip to past its end

std::shared_ptr<eng::Material> grain(Color a, Color b, std::uint32_t seed) { return kitchen::woodGrain(a, b, seed); }

void buildBoard(Transform& r) {
  // The table under it, wide and deep enough to fill a wide window.
  shape(r, "Table", eng::meshes::roundedBox({14, 1, 60}, 0.1f), grain({0.62f, 0.44f, 0.32f, 1}, {0.72f, 0.54f, 0.40f, 1}, 7),
        {0.5f, -0.8f, 6});
  auto& board = shape(r, "Board", eng::meshes::roundedBox({5, 0.3f, kBoardFar + 6}, 0.12f, 6),
                      grain({0.86f, 0.70f, 0.50f, 1}, {0.94f, 0.80f, 0.60f, 1}, 11), {0, -0.15f, kBoardFar / 2 - 3});
  board.addComponent<eng::BoxCollider>().setSize({5, 0.3f, kBoardFar + 6});
  // Low walls nobody sees keep the slices near the board.
  auto wall = [&](const char* name, Vec3 at, Vec3 size) {
    node(r, name, at).addComponent<eng::BoxCollider>().setSize(size);
  };
  wall("WallNear", {-3.2f, 0.8f, 6}, {0.4f, 2, 40});
  wall("WallFar", {3.2f, 0.8f, 6}, {0.4f, 2, 40});
  wall("WallTip", {0, 0.8f, -4.5f}, {7, 2, 0.4f});
  wall("WallEnd", {0, 0.8f, kBoardFar + 1}, {7, 2, 0.4f});
  auto& table = node(r, "TableTop", {0.5f, -0.35f, 6});
  table.addComponent<eng::BoxCollider>().setSize({14, 0.1f, 60});
}

}  // namespace

void buildCarrot(ToyBuild& toy) {
  GameObject& root = toy.root;
  Transform& r = root.transform();
  ToyLook stage;
  stage.stageLook.backdropBottom = {0.90f, 0.93f, 0.88f, 1};
  stage.stageLook.backdropTop = {0.97f, 0.96f, 0.92f, 1};
  stage.stageLook.lightDirection = {0.55f, -0.7f, 0.35f};
  for (const auto& k : look::kinds()) stage.designs.push_back(look::picture(k));
  ToyScaffold scaffold = buildToyScaffold(toy, stage);

  buildBoard(r);

  // The rig the camera, the knife and the score ride on, stepped along the vegetable.
  auto& rig = node(r, "CameraRig");
  Transform& cam = scaffold.camera->transform();
  cam.setParent(&rig.transform(), false);
  cam.setLocalEulerAngles({40, 68, 0});
  if (auto* fit = cam.gameObject().getComponent<ToyCameraFit>()) {
    fit->inParent = true;
    fit->focus = {0.3f, 0.4f, 0};
    fit->halfExtent = {2.7f, 3.6f};
  }
  auto& knife = look::buildKnife(rig.transform());
  knife.transform().setLocalPosition({0, kKnifeRest, 0});
  auto& anim = knife.addComponent<eng::Animator>();
  anim.addState("Rest", look::knifeRest(kKnifeRest), true);
  anim.addState("Chop", look::knifeChop(kKnifeRest));

  auto& score = node(rig.transform(), "Score", {2.4f, 0.05f, 2.2f}, {90, 68, 0});
  auto& caption = node(score.transform(), "Caption", {0, 0.75f, 0});
  auto& cap = caption.addComponent<eng::TextMesh>("CHOPPED");
  cap.characterSize = 0.32f;
  cap.color = {0.45f, 0.36f, 0.30f, 1};
  auto& points = score.addComponent<eng::TextMesh>("0");
  points.characterSize = 0.9f;
  points.color = {0.85f, 0.45f, 0.2f, 1};

  auto& controller = node(r, "Carota");
  auto& c = controller.addComponent<Carota>();
  c.play = &toy.play;
  c.telecamera = &rig.transform();
  c.animazione = &anim;
  c.scrittaPunti = &points;
  c.picker = scaffold.picker;
  for (std::uint32_t i = 0; i < 4; ++i) c.suonoTaglio.push_back(look::chop(i));
  auto& templates = node(controller.transform(), "Templates");
  for (size_t i = 0; i < look::kinds().size(); ++i) {
    const auto& k = look::kinds()[i];
    auto& v = look::buildVegetable(templates.transform(), k, static_cast<int>(i));
    // Its first cut under the knife where the rig starts.
    eng::Vec3 p = v.transform().localPosition();
    v.transform().setLocalPosition(eng::Vec3{p.x, p.y, -k.width} + Carota::parkOffset(static_cast<int>(i)));
    auto* slices = v.getComponentInChildren<CarotaPezzi>(true);
    slices->keepRest();
    slices->show(false);
    v.setActive(true);
    c.templateCarotas.emplace_back(&v);
  }
  c.posizioneCarotaSeduta = &node(controller.transform(), "Seat").transform();
  c.posizioneCarotaEntra = &node(controller.transform(), "Entry").transform();
  c.posizioneCarotaEsce = &node(controller.transform(), "Exit", {3.6f, 0.3f, 3}).transform();

  // A tap anywhere over the board chops: a slab just above everything on it, riding the rig.
  auto& area = node(rig.transform(), "ChopArea", {0, 1.2f, 0});
  area.addComponent<eng::BoxCollider>().setSize({6, 0.1f, 12});
  area.addComponent<ToyTouch>().onPress.addWired(c, &Carota::Tap);

  eng::ui::CanvasOptions o;
  o.sortingOrder = 6;
  o.match = 1;  // sized by the height: a wide window keeps it under the meter
  auto& canvas = eng::ui::makeCanvas("CanvasChop", o, &r);
  auto& shake = themed::makeButton("BtnShake", canvas.transform(), "Shake", theme::ButtonStyle::Soft);
  eng::ui::placeAt(eng::ui::rectOf(shake.gameObject()), {0.5f, 1}, {0, -270}, {360, 130});
  shake.onClick.addWired(c, &Carota::Shake);
  c.shakeClip = look::scatter();

  scaffold.picker->onEarned.addWired(c, &Carota::OnEarned);
}

}  // namespace calmora
