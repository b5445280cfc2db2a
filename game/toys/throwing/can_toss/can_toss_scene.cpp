// The can toss's scene: an office corner seen from the player's desk, a paper ball waiting on
// the desk's edge, a bin on the floor ahead with a desk fan beside it, the wind sign and the
// streak and best cards on the wall.
#include "game/toys/throwing/can_toss/can_toss_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/throwing/can_toss/can_toss_controller.h"
#include "game/toys/throwing/can_toss/can_toss_meshes.h"

#include <cmath>
#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;
namespace cm = can_toss_mesh;

constexpr float kFloorY = -10.23f;
constexpr Vec3 kBinAt{0, kFloorY, -4.6f};
constexpr float kWallZ = 5;

void buildRoom(Transform& root) {
  auto floorWood = throw_props::wood({0.86f, 0.70f, 0.54f, 1});
  floorWood->textureScale = {8, 4};
  auto& floor = shape(root, "Floor", eng::meshes::box({70, 0.4f, 70}), floorWood, {0, kFloorY - 0.2f, -10});
  floor.setTag("PlaneBowling");
  auto& fc = floor.addComponent<eng::BoxCollider>();
  fc.setSize({70, 0.4f, 70});
  fc.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.9f, 0.25f}));
  auto& wall = shape(root, "Wall", eng::meshes::box({70, 40, 0.4f}), mats::matte({0.90f, 0.88f, 0.95f, 1}),
                     {0, kFloorY + 20, kWallZ + 0.2f});
  wall.addComponent<eng::BoxCollider>().setSize({70, 40, 0.4f});
  shape(root, "Skirting", eng::meshes::roundedBox({70, 0.7f, 0.16f}, 0.05f, 3), mats::toyPlastic({0.98f, 0.97f, 0.96f, 1}),
        {0, kFloorY + 0.35f, kWallZ - 0.06f});
}

// The player's desk: its far edge is where the ball waits.
void buildDesk(Transform& root, float topY, float edgeZ) {
  // Deep enough toward the player that it fills the bottom of a tall screen.
  auto& desk = node(root, "Desk", {0, topY, edgeZ - 6});
  auto& top = shape(desk.transform(), "DeskTop", eng::meshes::roundedBox({16, 0.4f, 12}, 0.12f, 5),
                    throw_props::wood({0.58f, 0.40f, 0.28f, 1}), {0, -0.2f, 0});
  top.addComponent<eng::BoxCollider>().setSize({16, 0.4f, 12});
  // A pad of notepaper and a pencil, so it reads as a desk.
  shape(desk.transform(), "Notepad", eng::meshes::roundedBox({2.2f, 0.12f, 1.6f}, 0.04f, 3),
        mats::matte({0.99f, 0.93f, 0.55f, 1}), {-3.4f, 0.06f, 4.0f}, {0, 12, 0});
  shape(desk.transform(), "Pencil", eng::meshes::cylinder(0.07f, 2.0f, 10), mats::toyPlastic({0.96f, 0.66f, 0.18f, 1}),
        {3.2f, 0.07f, 4.2f}, {0, 30, 90});
}

void buildBin(Transform& root) {
  auto& bin = node(root, "TrashBin", kBinAt);
  Transform& b = bin.transform();
  shape(b, "BinShell", cm::bin(), mats::metallic({0.36f, 0.56f, 0.82f, 1}));
  auto shade = mats::unlit({0.25f, 0.18f, 0.12f, 0.35f});
  shade->makeTransparent();
  shape(b, "BinShadow", eng::meshes::disc(cm::kBinBaseRadius + 0.35f, 40), shade, {0.2f, 0.02f, 0.15f}, {90, 0, 0});
  // The wall is a ring of thin slabs the ball bounces off; only the floor inside takes it.
  constexpr int kSides = 16;
  const float midR = (cm::kBinTopRadius + cm::kBinBaseRadius) * 0.5f;
  const float slant = std::atan2(cm::kBinTopRadius - cm::kBinBaseRadius, cm::kBinHeight) * 57.29578f;
  for (int i = 0; i < kSides; ++i) {
    const float a = 360.0f * static_cast<float>(i) / kSides;
    const float r = a * 0.0174533f;
    auto& slab = node(b, "BinWall", {midR * std::sin(r), cm::kBinHeight * 0.5f, midR * std::cos(r)}, {-slant, a, 0});
    // Rotated about x by -slant after facing out along z: the slab leans out with the wall.
    slab.transform().setLocalRotation(eng::Quat::euler(0, a, 0) * eng::Quat::euler(-slant, 0, 0));
    slab.addComponent<eng::BoxCollider>().setSize({2 * midR * std::tan(3.14159f / kSides) + 0.05f, cm::kBinHeight, 0.12f});
  }
  auto& inside = node(b, "BinFloor", {0, 0.27f, 0});
  inside.setTag("TrashCan");
  inside.addComponent<eng::BoxCollider>().setSize({1.6f, 0.3f, 1.6f});
}

// A desk fan that blows along its +x; the controller puts it on the side the wind comes from.
void buildFan(Transform& root, CanTossController& toy) {
  auto& fan = node(root, "Fan", toy.fanAt);
  Transform& f = fan.transform();
  const auto body = mats::toyPlastic({0.97f, 0.96f, 0.93f, 1});
  const auto metal = mats::metallic({0.80f, 0.82f, 0.86f, 1});
  shape(f, "FanBase", eng::meshes::cylinder(1.3f, 0.35f, 40), body, {0, 0.18f, 0});
  shape(f, "FanStem", eng::meshes::cylinder(0.16f, 4.2f, 20), metal, {0, 2.4f, 0});
  auto& head = node(f, "FanHead", {0, 4.7f, 0}, {0, 90, 0});
  Transform& h = head.transform();
  shape(h, "FanMotor", eng::meshes::capsule(0.55f, 1.8f, 24, 6), body, {0, 0, -0.9f}, {90, 0, 0});
  auto& blades = node(h, "FanBlades", {0, 0, 0.25f});
  const auto bladeMat = mats::jelly({0.45f, 0.75f, 0.95f, 1}, 0.75f);
  for (int i = 0; i < 3; ++i)
    shape(blades.transform(), "FanBlade", cm::fanBlade(), bladeMat, {}, {0, 0, 120.0f * static_cast<float>(i)});
  shape(blades.transform(), "FanHub", eng::meshes::hemisphere(0.32f, 24, 8), body, {0, 0, 0.05f}, {90, 0, 0});
  toy.fanBlades = &blades.transform();
  // The guard: rings round the blades and a few spokes.
  for (float r : {2.0f, 1.3f}) shape(h, "FanGuard", eng::meshes::torus(r, 0.04f, 56, 6), metal, {0, 0, 0.3f}, {90, 0, 0});
  for (int i = 0; i < 8; ++i) {
    const float a = 45.0f * static_cast<float>(i);
    shape(h, "FanSpoke", eng::meshes::cylinder(0.03f, 2.0f, 6), metal,
          {std::cos(a * 0.0174533f) * 1.0f, std::sin(a * 0.0174533f) * 1.0f, 0.55f}, {0, 0, a - 90});
  }
  toy.fan = &f;
}

// An arrow pointing along +x (or -x when `left`), flat and bevelled.
GameObject& windArrow(Transform& parent, const std::string& name, Vec3 at, bool left) {
  const eng::Vec2 arrow[] = {{0.5f, 0}, {0.12f, 0.34f}, {0.12f, 0.13f}, {-0.45f, 0.13f},
                             {-0.45f, -0.13f}, {0.12f, -0.13f}, {0.12f, -0.34f}};
  return shape(parent, name, eng::meshes::extrude(arrow, {.depth = 0.08f, .bevel = 0.03f, .bevelSegments = 3}),
               mats::toyPlastic({0.30f, 0.62f, 0.92f, 1}), at, {0, 0, left ? 180.0f : 0});
}

void buildSigns(Transform& root, CanTossController& toy) {
  const float y = kFloorY + 7.4f, z = kWallZ - 0.1f;
  // The wind: its strength on a card, an arrow each side showing which way it blows.
  auto& wind = throw_props::scoreCard(root, {0, y, z}, {0, 0, 0}, "WIND", {0.20f, 0.45f, 0.80f, 1});
  toy.txtFanThrust = &wind;
  Transform& card = *wind.transform().parent();
  card.setLocalScale({2.1f, 2.1f, 2.1f});
  toy.imageFanThrustLeft = &windArrow(card, "WindLeft", {-1.35f, -0.1f, -0.08f}, true);
  toy.imageFanThrustRight = &windArrow(card, "WindRight", {1.35f, -0.1f, -0.08f}, false);
  toy.txtScore = &throw_props::scoreCard(root, {-5.6f, y - 0.5f, z}, {0, 0, 0}, "STREAK", {0.85f, 0.35f, 0.30f, 1});
  toy.txtScore->transform().parent()->setLocalScale({1.8f, 1.8f, 1.8f});
  toy.txtBestScore = &throw_props::scoreCard(root, {5.6f, y - 0.5f, z}, {0, 0, 0}, "BEST", {0.80f, 0.58f, 0.15f, 1});
  toy.txtBestScore->transform().parent()->setLocalScale({1.8f, 1.8f, 1.8f});
}

GameObject& buildBall(Transform& toyT) {
  auto& ball = node(toyT, "PaperBall");
  ball.setTag("Ball");
  auto paper = mats::matte({0.97f, 0.96f, 0.92f, 1});
  auto& crumple = shape(ball.transform(), "Crumple", cm::crumpledBall(7), paper);
  auto& col = ball.addComponent<eng::SphereCollider>();
  col.setRadius(cm::kBallRadius * 0.95f);
  col.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.8f, 0.2f}));
  auto& body = ball.addComponent<eng::Rigidbody>();
  // With this mass the thrust of 920 for one step carries a straight throw into the bin.
  body.setMass(1.5f);
  body.setAngularDrag(0.8f);
  body.setContinuous(true);
  auto& p = ball.addComponent<PaperBallController>();
  p.crumple = &crumple.transform();
  p.audioQuack = calmora::recipes::spring(3);
  p.audioRustle = calmora::recipes::crunch(2);
  ball.setActive(false);
  return ball;
}

}  // namespace

void buildCanToss(ToyBuild& build) {
  GameObject& root = build.root;
  ToyStageLook look;
  look.focus = {0, -5.4f, -11};
  look.halfExtent = {8.4f, 9.6f};
  look.fieldOfView = 50;
  look.backdropBottom = {0.92f, 0.90f, 0.96f, 1};
  look.backdropTop = {0.84f, 0.88f, 0.98f, 1};
  look.lightDirection = {0.35f, -0.8f, 0.45f};
  throw_props::tiltedStage(build, look, 30);

  Transform& r = root.transform();
  buildRoom(r);
  auto& toyObj = node(r, "CanToss");
  auto& toy = toyObj.addComponent<CanTossController>();
  toy.play = &build.play;
  toy.floorY = kFloorY;
  buildDesk(r, toy.ballAt.y - cm::kBallRadius, toy.ballAt.z + 0.9f);
  buildBin(r);
  buildFan(r, toy);
  buildSigns(r, toy);
  toy.ball = buildBall(toyObj.transform()).getComponent<eng::Rigidbody>();
  toy.audioSwish = calmora::recipes::whoosh(5);
  toy.audioDin = calmora::recipes::bell(84);
  toy.fanHum = calmora::recipes::wind(4, 2);
}

}  // namespace calmora

