// The crusher: a steel hopper box with two ridged rollers turning against each other, a tray
// below, the feed point above, the picker and one inactive template per item (a crate, a ball,
// a gem and a can), each a body with its own MeshDestroy that drops in from above.
#include "game/toys/destruction/crusher/crusher_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/fragment_ledger.h"
#include "game/toys/common/mesh_destroy.h"
#include "game/toys/common/push_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/crusher/crusher_controller.h"
#include "game/toys/destruction/crusher/item_crusher.h"

#include <cmath>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec3;
namespace mats = eng::materials;

constexpr int kItems = 4;
const Color kColors[kItems] = {{0.98f, 0.6f, 0.4f, 1}, {0.45f, 0.75f, 0.98f, 1}, {0.7f, 0.5f, 0.95f, 1},
                               {0.6f, 0.85f, 0.55f, 1}};

// A drum across the machine (along x), side by side with the other in depth.
eng::GameObject& roller(eng::Transform& root, const char* name, float z) {
  auto& r = node(root, name, {0, 0, z});
  auto steel = mats::metallic({0.62f, 0.64f, 0.7f, 1});
  shape(r.transform(), "Drum", eng::meshes::cylinder(0.42f, 2.2f, 32), steel, {}, {0, 0, 90});
  auto ridge = mats::toyPlastic({0.95f, 0.78f, 0.25f, 1});
  for (int i = 0; i < 8; ++i) {  // teeth round the drum, so its turning shows
    const float a = static_cast<float>(i) * 45 * 3.14159265f / 180;
    shape(r.transform(), "Tooth", eng::meshes::roundedBox({2.1f, 0.1f, 0.12f}, 0.03f, 2), ridge,
          {0, 0.44f * std::cos(a), 0.44f * std::sin(a)}, {static_cast<float>(i) * 45, 0, 0});
  }
  auto& c = r.addComponent<eng::CapsuleCollider>();
  c.setRadius(0.46f);
  c.setHeight(2.2f);
  c.setDirection(0);
  return r;
}

eng::Mesh itemMesh(int index) {
  switch (index) {
    case 0: return eng::meshes::roundedBox({0.8f, 0.8f, 0.8f}, 0.1f, 3);
    case 1: return eng::meshes::uvSphere(0.45f, 24, 12);
    case 2: return eng::meshes::icosphere(0.5f, 1);
    default: return eng::meshes::cylinder(0.35f, 0.9f, 24);
  }
}

eng::GameObject& buildItem(eng::Transform& parent, int index, FragmentLedger& ledger) {
  // The copy's root stays at the origin; the body and, later, its fragments are under it.
  auto& root = node(parent, "Model" + std::to_string(index));
  auto mesh = itemMesh(index);
  auto& body = shape(root.transform(), "Body", mesh, mats::glossy(kColors[index]), {0, 3.4f, 0}, {20, 30, 10});
  auto& collider = body.addComponent<eng::MeshCollider>();
  collider.setMesh(body.getComponent<eng::MeshRenderer>()->sharedMesh->positions(),
                   body.getComponent<eng::MeshRenderer>()->sharedMesh->indices());
  collider.setConvex(true);
  body.addComponent<eng::Rigidbody>().setMass(0.5f);
  auto& m = body.addComponent<MeshDestroy>();
  m.CutCascades = 2;
  m.ExplodeForce = 1.5f;
  m.mass = 0.08f;
  m.posSet = &root.transform();
  m.ledger = &ledger;
  auto& crusher = body.addComponent<ItemCrusher>();
  crusher.countBreak = index == 2 ? 2 : 1;
  for (uint32_t s = 0; s < 3; ++s) crusher.clipBreaks.push_back(calmora::recipes::crunch(60 + s + static_cast<uint32_t>(index) * 3));
  return root;
}

std::shared_ptr<eng::Sprite> picture(int index) {
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  eng::paint::Painter p(*tex);
  p.clear();
  namespace paint = eng::paint;
  if (index == 0) p.fill(paint::Path::roundedRect({30, 30, 68, 68}, 10), kColors[index]);
  else if (index == 3) p.fill(paint::Path::roundedRect({40, 20, 48, 88}, 8), kColors[index]);
  else p.fill(paint::Path::circle({64, 64}, 36), kColors[index]);
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

}  // namespace

void buildCrusher(ToyBuild& toy) {
  eng::World& world = toy.root.world();
  ToyLook look;
  look.stageLook.focus = {0, 0.9f, 0};
  look.stageLook.halfExtent = {1.9f, 2.6f};
  look.stageLook.backdropBottom = {0.82f, 0.84f, 0.88f, 1};
  look.stageLook.backdropTop = {0.92f, 0.94f, 0.97f, 1};
  for (int i = 0; i < kItems; ++i) look.designs.push_back(picture(i));
  ToyScaffold scaffold = buildToyScaffold(toy, look);

  eng::GameObject& object = world.createObject("Crusher", &toy.root.transform());
  auto& c = object.addComponent<CrusherController>();
  c.play = &toy.play;
  auto& ledger = object.addComponent<FragmentLedger>();
  auto& machine = node(object.transform(), "Machine");
  auto shell = mats::toyPlastic({0.3f, 0.55f, 0.75f, 1});
  for (float x : {-1.35f, 1.35f}) {
    auto& wall = shape(machine.transform(), "Side", eng::meshes::roundedBox({0.2f, 1.6f, 1.6f}, 0.05f, 3), shell, {x, 0.3f, 0});
    wall.addComponent<eng::BoxCollider>().setSize({0.2f, 1.6f, 1.6f});
  }
  auto& back = shape(machine.transform(), "Back", eng::meshes::roundedBox({2.9f, 1.6f, 0.2f}, 0.05f, 3), shell, {0, 0.3f, 0.8f});
  back.addComponent<eng::BoxCollider>().setSize({2.9f, 1.6f, 0.2f});
  node(machine.transform(), "Front", {0, 0.3f, -0.8f}).addComponent<eng::BoxCollider>().setSize({2.9f, 1.6f, 0.2f});
  shape(machine.transform(), "Base", eng::meshes::roundedBox({3.2f, 0.5f, 1.9f}, 0.08f, 3),
        mats::toyPlastic({0.25f, 0.3f, 0.4f, 1}), {0, -0.9f, 0});
  c.posRotateOne = &roller(machine.transform(), "RollerOne", -0.45f).transform();
  c.posRotateTwo = &roller(machine.transform(), "RollerTwo", 0.45f).transform();
  // Looked at from above the front, so the gap between the drums shows.
  if (scaffold.camera) scaffold.camera->transform().rotateAround(look.stageLook.focus, Vec3::right(), 32);
  c.posSpawn = &node(object.transform(), "PosSpawn", {0, 2.6f, 0}).transform();
  c.models.copyName = "Item";
  for (int i = 0; i < kItems; ++i) {
    auto& item = buildItem(object.transform(), i, ledger);
    item.setActive(false);
    c.models.templates.emplace_back(&item);
  }
  scaffold.picker->chooseFirst = false;  // nothing drops until the player picks
  scaffold.picker->onEarned.addWired(c, &CrusherController::OnEarned);
  // Above the hopper's right corner, clear of the falling items and of the picker below: picks
  // the last item again (the free one at first). Turned up to the camera looking down on it.
  c.picker = scaffold.picker;
  auto& drop = makePushButton(machine.transform(), "BtnDrop", "DROP", {1.05f, 1.8f, -0.6f}, toy.play,
                              {.radius = 0.18f, .cap = {0.98f, 0.78f, 0.28f, 1}});
  drop.transform().setLocalEulerAngles({32, 0, 0});
  drop.onClick.addWired(c, &CrusherController::Drop);
}

}  // namespace calmora
