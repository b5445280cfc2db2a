// The dripping glass's scene: a tumbler of water beaded with condensation, standing on a felt
// coaster in a wooden tray. Tilting slides it (InputAcceleration), a finger drags it about, and
// every knock against the tray drips (GlassOfWaterController); setting it down on the coaster,
// tagged "Hole", is quiet.
#include "game/toys/food/glass_water/glass_water_scene.h"

#include "engine/core/random.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/input_acceleration.h"
#include "game/toys/common/blob_shadow.h"
#include "game/toys/common/finger_grab_2d.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/common/walled_box.h"
#include "game/toys/food/glass_water/glass_of_water_controller.h"
#include "game/toys/food/glass_water/water_beads.h"

#include <memory>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr int kGlassLayer = 8;
const Vec3 kCentre{0, -0.9f, 0};
const Vec2 kInner{4.4f, 5.0f};
constexpr float kHeight = 2.3f, kFoot = 0.62f, kLip = 0.8f, kThick = 0.06f;

std::shared_ptr<eng::Mesh> mesh(eng::Mesh m) { return std::make_shared<eng::Mesh>(std::move(m)); }

void buildGlass(eng::GameObject& glass) {
  eng::Transform& t = glass.transform();
  eng::World& w = glass.world();
  const float h = kHeight / 2;
  // A heavy-bottomed tumbler: outer wall up, a rounded lip, inner wall down to a thick base.
  const Vec2 outer[] = {{0, -h},           {kFoot - 0.04f, -h}, {kFoot, -h + 0.04f},   {kLip, h - 0.02f},
                        {kLip - 0.02f, h}, {kLip - kThick, h},  {kFoot - kThick, -h + 0.28f}, {0, -h + 0.28f}};
  auto glassMat = mats::jelly({0.86f, 0.95f, 1.0f, 1}, 0.28f);
  glassMat->setFloat("_Glossiness", 0.95f);
  glassMat->setFloat("_Specular", 0.9f);
  auto& shell = w.createObject("GlassShell", &t);
  shell.addComponent<eng::MeshRenderer>(mesh(eng::meshes::lathe(outer, 48)), glassMat);
  // The water: the inner shape filled to three quarters.
  const float top = -h + 0.28f + (kHeight - 0.28f) * 0.72f;
  const float topR = kFoot - kThick + (kLip - kFoot) * (top + h - 0.28f) / (kHeight - 0.28f) - 0.01f;
  const Vec2 water[] = {{0, -h + 0.29f}, {kFoot - kThick - 0.01f, -h + 0.29f}, {topR, top}, {0, top}};
  auto waterMat = mats::jelly({0.55f, 0.80f, 0.98f, 1}, 0.55f);
  auto& inside = w.createObject("GlassWater", &t);
  inside.addComponent<eng::MeshRenderer>(mesh(eng::meshes::lathe(water, 48, {.capStart = false, .capEnd = true})),
                                         waterMat);
  // The wall of the glass itself, as the 2D body sees it.
  auto& col = glass.addComponent<eng::PolygonCollider2D>();
  col.setPoints({{-kFoot, -h}, {kFoot, -h}, {kLip, h}, {-kLip, h}});
  // Glass slides easily on wood and gives a little on a knock.
  col.setSharedMaterial(std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.12f, 0.25f}));
}

}  // namespace

void buildGlassWater(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  ToyLook look;
  look.stageLook.focus = {0, -0.6f, 0};
  look.stageLook.halfExtent = {2.9f, 4.6f};
  look.stageLook.backdropBottom = {0.80f, 0.90f, 0.95f, 1};
  look.stageLook.backdropTop = {0.96f, 0.94f, 0.88f, 1};
  buildToyScaffold(toy, look);

  buildWalledBox(root.transform(), {.centre = kCentre, .inner = kInner,
                                    .floor = mats::matte({0.93f, 0.86f, 0.74f, 1}),
                                    .walls = mats::toyPlastic({0.76f, 0.55f, 0.36f, 1})});

  eng::World& w = root.world();
  // The coaster on the tray's floor: putting the glass down there makes no drip.
  auto& coaster = w.createObject("Coaster", &root.transform());
  coaster.setTag("Hole");
  const float floorY = kCentre.y - kInner.y / 2;
  coaster.transform().setLocalPosition({0, floorY + 0.06f, 0});
  coaster.addComponent<eng::MeshRenderer>(mesh(eng::meshes::roundedBox({1.9f, 0.12f, 1.2f}, 0.05f, 4)),
                                          mats::matte({0.47f, 0.66f, 0.58f, 1}));
  coaster.addComponent<eng::BoxCollider2D>().setSize({1.9f, 0.12f});

  auto& glass = w.createObject("Glass", &root.transform());
  glass.setLayer(kGlassLayer);
  glass.transform().setLocalPosition({0, floorY + 0.12f + kHeight / 2 + 0.02f, 0});
  auto& body = glass.addComponent<eng::Rigidbody2D>();
  buildGlass(glass);
  body.setGravityScale(0);
  body.setMass(2);
  body.setLinearDrag(0.1f);
  // Water stays level only in an upright glass.
  body.setFreezeRotation(true);
  body.setContinuous(true);
  auto& drip = glass.addComponent<GlassOfWaterController>();
  drip.play = &toy.play;
  drip.drop = calmora::recipes::waterDrop(3);
  auto& beads = glass.addComponent<WaterBeads>();
  beads.play = &toy.play;
  beads.build(kFoot, kLip, kHeight);

  auto& controls = w.createObject("GlassControls", &root.transform());
  auto& tilt = controls.addComponent<InputAcceleration>();
  tilt.potenzaInclinazione = 30;
  tilt.potenzaShake = 14;
  tilt.palle.emplace_back(&glass);
  auto& grab = controls.addComponent<FingerGrab2D>();
  grab.play = &toy.play;
  grab.layerMask = 1u << kGlassLayer;
  grab.frequency = 3;

  auto& shadows = w.createObject("Shadows", &root.transform());
  addBlobShadow(shadows.transform(), glass.transform(), 0.9f, {0.12f, -0.5f, 0.45f}, 0.25f);
}

}  // namespace calmora
