// The stone skipping pond: a sandy bank in the foreground where the flat stone waits, still
// water to a far bank of trees mirrored in it, a red and white buoy out on the water, the hits on
// a sign by the bank, ripples and droplets where the stone touches the water.
#include "game/toys/destruction/rock_throw/rock_throw_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/rock_throw/pond_ripples.h"
#include "game/toys/destruction/rock_throw/rock_throw_controller.h"
#include "game/toys/destruction/rock_throw/rock_tr_controller.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kBankEdge = -21.5f;  // where the near bank meets the water
constexpr float kFarBank = 15;

std::shared_ptr<eng::Material> seeThrough(Color c) {
  auto m = mats::unlit(c);
  m->makeTransparent();
  return m;
}

void buildPond(Transform& root) {
  // The water: its collider is what the stone skips off.
  auto ripplesTex = std::make_shared<eng::Texture2D>(eng::proctex::softNoise(
      64, 64, 6, 21, eng::toRgba8(0.30f, 0.55f, 0.72f), eng::toRgba8(0.42f, 0.68f, 0.84f)));
  ripplesTex->setWrap(eng::WrapMode::Repeat);
  auto water = mats::glossy({1, 1, 1, 1});
  water->mainTexture = ripplesTex;
  water->textureScale = {6, 12};
  water->setFloat("_Glossiness", 0.95f);
  auto& pond = shape(root, "Water", eng::meshes::box({80, 1, 60}), water, {0, -0.5f, 4});
  pond.setTag("PlaneBowling");
  auto& wc = pond.addComponent<eng::BoxCollider>();
  wc.setSize({80, 1, 60});
  wc.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.0f, 0.55f}));
  // The sky's light on the far water, brighter toward the horizon.
  shape(root, "Sheen", eng::meshes::box({80, 0.01f, 24}), seeThrough({0.92f, 0.96f, 1.0f, 0.28f}), {0, 0.006f, 14});
  // The near bank of sand and its grassy lip.
  auto sand = mats::matte({1, 1, 1, 1});
  sand->mainTexture = std::make_shared<eng::Texture2D>(eng::proctex::softNoise(
      64, 64, 2, 5, eng::toRgba8(0.80f, 0.68f, 0.50f), eng::toRgba8(0.93f, 0.84f, 0.66f)));
  sand->textureScale = {10, 2};
  auto& bank = shape(root, "Bank", eng::meshes::roundedBox({80, 0.6f, 14}, 0.25f, 4), sand,
                     {0, -0.15f, kBankEdge - 7});
  bank.addComponent<eng::BoxCollider>().setSize({80, 0.6f, 14});
  // Pebbles on the sand.
  const auto pebble = mats::toyPlastic({0.62f, 0.60f, 0.58f, 1});
  const Vec3 pebbles[] = {{-2.2f, 0.14f, -24.5f}, {1.9f, 0.14f, -25.2f}, {-4.1f, 0.14f, -23.2f}, {3.4f, 0.14f, -23.6f}};
  for (const Vec3& p : pebbles)
    shape(root, "Pebble", eng::meshes::uvSphere(0.22f, 16, 8), pebble, p, {0, p.x * 40, 0}, {1.2f, 0.5f, 0.9f});
  // The far bank, its trees, and the trees again upside down in the water, fainter.
  shape(root, "FarBank", eng::meshes::box({90, 1.2f, 6}), mats::matte({0.46f, 0.66f, 0.36f, 1}),
        {0, 0.3f, kFarBank + 3});
  const auto leaves = mats::matte({0.26f, 0.52f, 0.32f, 1});
  const auto trunk = mats::matte({0.45f, 0.32f, 0.22f, 1});
  const auto mirrored = seeThrough({0.16f, 0.42f, 0.36f, 0.42f});
  for (int i = 0; i < 13; ++i) {
    const float x = -30 + 5.0f * static_cast<float>(i) + 1.3f * std::sin(static_cast<float>(i) * 2.3f);
    const float h = 4.5f + 2.0f * (0.5f + 0.5f * std::sin(static_cast<float>(i) * 1.7f));
    const float z = kFarBank + 1.5f + 1.2f * std::cos(static_cast<float>(i));
    shape(root, "TreeTrunk", eng::meshes::cylinder(0.22f, 1.2f, 10), trunk, {x, 1.4f, z});
    shape(root, "Tree", eng::meshes::cone(1.4f, h, 20), leaves, {x, 1.9f + h * 0.5f, z});
    // Its reflection lies on the water, pointing back toward the viewer.
    const eng::Vec2 mirror[] = {{-1.3f, 0}, {1.3f, 0}, {0, -h * 1.8f}};
    shape(root, "TreeReflection", eng::meshes::extrude(mirror, {.depth = 0.01f}), mirrored,
          {x, 0.012f, kFarBank - 0.05f}, {90, 0, 0});
  }
}

void buildBuoy(Transform& toyT, RockThrowController& toy) {
  auto& buoy = node(toyT, "Buoy", {0, 0, 0});
  auto& body = node(buoy.transform(), "BuoyBody");
  Transform& b = body.transform();
  const eng::Vec2 hull[] = {{0, -0.35f}, {0.3f, -0.3f}, {0.5f, -0.1f}, {0.55f, 0.1f}, {0.42f, 0.4f},
                            {0.2f, 0.62f}, {0, 0.66f}};
  shape(b, "BuoyFloat", eng::meshes::lathe(hull, 32), mats::glossy({0.92f, 0.22f, 0.18f, 1}));
  shape(b, "BuoyBand", eng::meshes::cylinder(0.575f, 0.16f, 32), mats::glossy({0.98f, 0.97f, 0.95f, 1}), {0, 0.08f, 0});
  shape(b, "BuoyPole", eng::meshes::cylinder(0.05f, 1.2f, 10), mats::metallic({0.7f, 0.7f, 0.72f, 1}), {0, 1.2f, 0});
  const eng::Vec2 flag[] = {{0, 0}, {0.55f, 0.18f}, {0, 0.36f}};
  shape(b, "BuoyFlag", eng::meshes::extrude(flag, {.depth = 0.02f}), mats::toyPlastic({1.0f, 0.85f, 0.2f, 1}),
        {0.04f, 1.45f, 0});
  toy.boa = &buoy.transform();
  toy.boaBody = &b;
  // A stone passing through this scores.
  auto& zone = node(buoy.transform(), "BuoyZone", {0, 0.6f, 0});
  zone.setTag("Point");
  auto& z = zone.addComponent<eng::BoxCollider>();
  z.setSize({1.6f, 2.4f, 1.2f});
  z.setTrigger(true);
  // Its ring of calm water.
  shape(buoy.transform(), "BuoyRing", eng::meshes::torus(0.75f, 0.04f, 40, 6), seeThrough({1, 1, 1, 0.35f}),
        {0, 0.01f, 0});
}

void buildStone(Transform& toyT, RockThrowController& toy) {
  auto& stone = node(toyT, "Stone");
  auto grain = mats::toyPlastic({1, 1, 1, 1});
  grain->mainTexture = std::make_shared<eng::Texture2D>(eng::proctex::softNoise(
      32, 32, 3, 9, eng::toRgba8(0.45f, 0.48f, 0.52f), eng::toRgba8(0.60f, 0.62f, 0.64f)));
  shape(stone.transform(), "StoneMesh", eng::meshes::uvSphere(0.5f, 28, 14), grain, {}, {}, {0.68f, 0.2f, 0.52f});
  std::vector<Vec3> pts;
  for (int i = 0; i < 16; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 16;
    pts.push_back({0.33f * std::cos(a), 0.0f, 0.25f * std::sin(a)});
    pts.push_back({0.2f * std::cos(a), 0.09f, 0.15f * std::sin(a)});
    pts.push_back({0.2f * std::cos(a), -0.09f, 0.15f * std::sin(a)});
  }
  auto& col = throw_props::hullCollider(stone, pts, 0.0f, 0.5f);
  auto& body = stone.addComponent<eng::Rigidbody>();
  body.setMass(1);
  body.maxAngularVelocity = 20;
  // It stays flat, as a well-thrown stone does.
  body.setConstraints(eng::kFreezeRotationX | eng::kFreezeRotationZ);
  body.setContinuous(true);
  auto& rc = stone.addComponent<RockTrController>();
  rc.rock = &body;
  rc.meshCollider = &col;
  rc.splash = calmora::recipes::waterDrop(4);
  rc.plop = calmora::recipes::waterDrop(9);
  rc.smallApplauso = calmora::recipes::rewardJingle(3);
  toy.rockTrController = &rc;
  // The droplets of a touch and the rings it leaves.
  auto& fx = node(toyT, "Splash", {}, {-90, 0, 0});
  auto& ps = fx.addComponent<eng::ParticleSystem>();
  ps.looping = false;
  ps.playOnAwake = false;
  ps.rateOverTime = 0;
  ps.maxParticles = 80;
  ps.startLifetime = {0.5f, 0.9f};
  ps.startSpeed = {2.0f, 4.0f};
  ps.startSize = {0.08f, 0.18f};
  ps.gravityModifier = 1;
  ps.simulationSpace = eng::SimulationSpace::World;
  ps.shape.angle = 30;
  ps.shape.radius = 0.2f;
  ps.startColor = eng::ColorRange{Color{0.85f, 0.94f, 1.0f, 0.9f}};
  ps.sharedMaterial = mats::particlesAlpha();
  ps.colorOverLifetimeEnabled = true;
  ps.colorOverLifetime = eng::Gradient::twoColor(Color::white(), Color{1, 1, 1, 0});
  rc.fxWater = &ps;
  auto& ripples = node(toyT, "Ripples").addComponent<PondRipples>();
  const auto ringMat = seeThrough({1, 1, 1, 1});
  for (int i = 0; i < 8; ++i) {
    auto& ring = shape(ripples.transform(), "Ripple", eng::meshes::torus(0.5f, 0.025f, 40, 4), ringMat,
                       {0, 0.02f, -60}, {}, {0.01f, 1, 0.01f});
    ripples.rings.emplace_back(ring.getComponent<eng::MeshRenderer>());
    ring.getComponent<eng::MeshRenderer>()->propertyBlock().setColor("_Color", {1, 1, 1, 0});
  }
  rc.ripples = &ripples;
}

}  // namespace

void buildRockThrow(ToyBuild& build) {
  GameObject& root = build.root;
  ToyStageLook look;
  look.focus = {0, 0.8f, -10};
  look.halfExtent = {6.5f, 7.5f};
  look.fieldOfView = 44;
  look.backdropBottom = {0.98f, 0.90f, 0.82f, 1};
  look.backdropTop = {0.62f, 0.80f, 0.96f, 1};
  look.lightDirection = {0.3f, -0.7f, 0.6f};
  eng::Camera& cam = throw_props::tiltedStage(build, look, 10);
  cam.farClipPlane = 120;  // out to the far bank
  // The sky stands behind the far bank's trees.
  for (int i = 0; i < root.transform().childCount(); ++i)
    if (Transform* c = root.transform().child(i); c->gameObject().name() == "Backdrop") {
      c->setPosition({0, 10, 60});
      c->setLocalScale({3, 2, 1});
    }

  Transform& r = root.transform();
  buildPond(r);
  auto& toyObj = node(r, "RockThrow");
  auto& toy = toyObj.addComponent<RockThrowController>();
  toy.play = &build.play;
  buildBuoy(toyObj.transform(), toy);
  buildStone(toyObj.transform(), toy);
  toy.swishRock = calmora::recipes::whoosh(7);
  toy.txtScore = &throw_props::scoreCard(r, {-3.6f, 1.5f, -18}, {0, -10, 0}, "HITS", {0.92f, 0.30f, 0.22f, 1});
  toy.tut = &throw_props::swipeHint(r, {0, 1.1f, -19.5f}, "Flick up to skip the stone", 0.9f);
}

}  // namespace calmora
