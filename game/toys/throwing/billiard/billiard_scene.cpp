// The pool table's scene: a felt bed framed in wood with six pockets, seen from the player's
// end; the cue ball on its spot, fifteen numbered balls racked at the far end, the pull arrow and
// the dotted aim line, the pocketed count on a card beyond the table, and the touch surface.
#include "game/toys/throwing/billiard/billiard_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/ball_textures.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/throwing/billiard/ball_bia.h"
#include "game/toys/throwing/billiard/billiard.h"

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

constexpr float kHalfW = 2.5f;   // the cloth inside the cushions, across
constexpr float kHalfL = 5.0f;   // and along
constexpr float kBall = 0.2f;   // ball radius
constexpr float kRail = 0.34f;   // cushion width
constexpr float kRailH = 0.28f;  // cushion height
constexpr float kCornerGap = 0.45f;
constexpr float kSideGap = 0.37f;
constexpr float kPocket = 0.38f;  // the hole drawn in the cloth

std::shared_ptr<eng::PhysicMaterial> bounce(float friction, float bounciness) {
  return std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{friction, bounciness});
}

void box(Transform& parent, const std::string& name, Vec3 at, Vec3 size, const std::shared_ptr<eng::Material>& m,
         const std::shared_ptr<eng::PhysicMaterial>& phys, float round = 0.05f) {
  auto& o = shape(parent, name, eng::meshes::roundedBox(size, round, 4), m, at);
  auto& c = o.addComponent<eng::BoxCollider>();
  c.setSize(size);
  c.setSharedMaterial(phys);
}

void buildTable(Transform& root) {
  auto& table = node(root, "PoolTable");
  Transform& t = table.transform();
  // The cloth: green with a faint nap, its collider the bed balls roll on.
  auto nap = std::make_shared<eng::Texture2D>(eng::proctex::softNoise(
      64, 64, 3, 11, eng::toRgba8(0.13f, 0.50f, 0.33f), eng::toRgba8(0.16f, 0.56f, 0.37f)));
  nap->setWrap(eng::WrapMode::Repeat);
  auto cloth = mats::matte({1, 1, 1, 1});
  cloth->mainTexture = nap;
  cloth->textureScale = {6, 10};
  auto& felt = shape(t, "Felt", eng::meshes::box({kHalfW * 2 + 1.2f, 0.2f, kHalfL * 2 + 1.2f}), cloth, {0, -0.1f, 0});
  felt.setTag("Felt");
  auto& fc = felt.addComponent<eng::BoxCollider>();
  fc.setSize({kHalfW * 2 + 1.2f, 0.2f, kHalfL * 2 + 1.2f});
  fc.setSharedMaterial(bounce(0.3f, 0.1f));
  // Cushions, cut back at the six pockets.
  const auto cushion = mats::matte({0.10f, 0.42f, 0.28f, 1});
  const auto rail = bounce(0.15f, 0.78f);
  const float sideLen = kHalfL - kCornerGap - kSideGap;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      box(t, "Cushion", {sx * (kHalfW + kRail * 0.5f), kRailH * 0.5f, sz * (kSideGap + sideLen * 0.5f)},
          {kRail, kRailH, sideLen}, cushion, rail);
  for (float sz : {-1.0f, 1.0f})
    box(t, "Cushion", {0, kRailH * 0.5f, sz * (kHalfL + kRail * 0.5f)}, {kHalfW * 2 - 2 * kCornerGap, kRailH, kRail},
        cushion, rail);
  // The wooden frame round it all, a backstop behind the pockets, with its sights.
  const auto frame = throw_props::wood({0.55f, 0.32f, 0.20f, 1});
  const auto stop = bounce(0.2f, 0.3f);
  const float fw = 0.6f, outerX = kHalfW + kRail + fw * 0.5f, outerZ = kHalfL + kRail + fw * 0.5f;
  for (float sx : {-1.0f, 1.0f})
    box(t, "Frame", {sx * outerX, 0.16f, 0}, {fw, 0.32f + kRailH, 2 * outerZ + fw}, frame, stop, 0.1f);
  for (float sz : {-1.0f, 1.0f})
    box(t, "Frame", {0, 0.16f, sz * outerZ}, {2 * outerX - fw, 0.32f + kRailH, fw}, frame, stop, 0.1f);
  const auto pearl = mats::glossy({0.96f, 0.94f, 0.86f, 1});
  for (int i = 1; i < 8; ++i) {
    if (i == 4) continue;
    const float z = -kHalfL + kHalfL * 2 * static_cast<float>(i) / 8;
    for (float sx : {-1.0f, 1.0f})
      shape(t, "Sight", eng::meshes::disc(0.05f, 12), pearl, {sx * outerX, 0.475f, z}, {90, 0, 0});
  }
  for (int i = 1; i < 4; ++i) {
    const float x = -kHalfW + kHalfW * 2 * static_cast<float>(i) / 4;
    for (float sz : {-1.0f, 1.0f})
      shape(t, "Sight", eng::meshes::disc(0.05f, 12), pearl, {x, 0.475f, sz * outerZ}, {90, 0, 0});
  }
  // Pockets: a dark hole in the cloth with a leather lip, and the volume that takes a ball.
  const auto hole = mats::matte({0.03f, 0.03f, 0.04f, 1});
  const auto leather = mats::glossy({0.20f, 0.12f, 0.08f, 1});
  struct Pocket {
    const char* name;
    Vec3 p;
  };
  const Pocket pockets[] = {{"PocketNearLeft", {-kHalfW, 0, -kHalfL}}, {"PocketNearRight", {kHalfW, 0, -kHalfL}},
                            {"PocketSideLeft", {-kHalfW - 0.12f, 0, 0}}, {"PocketSideRight", {kHalfW + 0.12f, 0, 0}},
                            {"PocketFarLeft", {-kHalfW, 0, kHalfL}},     {"PocketFarRight", {kHalfW, 0, kHalfL}}};
  for (const auto& [name, p] : pockets) {
    shape(t, "PocketHole", eng::meshes::disc(kPocket, 32), hole, {p.x, 0.004f, p.z}, {90, 0, 0});
    shape(t, "PocketLip", eng::meshes::torus(kPocket + 0.01f, 0.05f, 32, 6), leather, {p.x, 0.01f, p.z});
    auto& pocket = node(t, name, {p.x, kBall, p.z});
    pocket.setTag("Hole");
    auto& c = pocket.addComponent<eng::SphereCollider>();
    c.setRadius(0.15f);
    c.setTrigger(true);
  }
  // The head spot and the foot spot, chalk-white.
  const auto chalk = mats::matte({0.95f, 0.95f, 0.92f, 1});
  for (float z : {-kHalfL * 0.5f, kHalfL * 0.5f})
    shape(t, "Spot", eng::meshes::disc(0.04f, 12), chalk, {0, 0.003f, z}, {90, 0, 0});
  // The floor far below the rails.
  shape(root, "Floor", eng::meshes::box({40, 0.1f, 40}), mats::matte({0.55f, 0.40f, 0.45f, 1}), {0, -3.5f, 0});
}

GameObject& makeBall(Transform& parent, const std::string& name, const std::shared_ptr<eng::Texture2D>& skin,
                     Color tint, Billiard& toy) {
  auto& ball = node(parent, name);
  auto m = mats::glossy(tint);
  if (skin) m->mainTexture = skin;
  m->setFloat("_Glossiness", 0.9f);
  shape(ball.transform(), "BallMesh", eng::meshes::uvSphere(kBall, 32, 16), m);
  auto& col = ball.addComponent<eng::SphereCollider>();
  col.setRadius(kBall);
  col.setSharedMaterial(bounce(0.1f, 0.96f));
  auto& body = ball.addComponent<eng::Rigidbody>();
  body.setMass(0.17f);
  body.setDrag(0.15f);
  body.setAngularDrag(0.15f);
  body.setContinuous(true);
  auto& bia = ball.addComponent<BallBIA>();
  bia.table = &toy;
  return ball;
}

void buildBalls(Transform& root, Billiard& toy) {
  static constexpr Color kColours[] = {{0.98f, 0.80f, 0.12f, 1}, {0.12f, 0.30f, 0.80f, 1}, {0.88f, 0.16f, 0.14f, 1},
                                       {0.40f, 0.18f, 0.58f, 1}, {0.98f, 0.50f, 0.10f, 1}, {0.08f, 0.52f, 0.28f, 1},
                                       {0.55f, 0.12f, 0.14f, 1}, {0.06f, 0.06f, 0.07f, 1}};
  auto& rackNode = node(root, "Rack", {0, kBall, kHalfL * 0.5f});
  toy.spawn = &rackNode.transform();
  // A triangle, apex toward the cue ball; the 1 at the apex, the 8 in the middle of the third row.
  static constexpr int kOrder[] = {1, 9, 2, 10, 8, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
  const float dx = kBall * 2 + 0.05f, dz = dx * 0.866f;
  int n = 0;
  for (int row = 0; row < 5; ++row)
    for (int j = 0; j <= row; ++j) {
      const int number = kOrder[n++];
      const Color c = kColours[(number - 1) % 8];
      auto& b = makeBall(root, "Ball" + std::to_string(number), ball_textures::poolBall(c, number > 8, number),
                         {1, 1, 1, 1}, toy);
      toy.rack.emplace_back(b.getComponent<eng::Rigidbody>());
      toy.rackAt.push_back({(static_cast<float>(j) - static_cast<float>(row) * 0.5f) * dx, 0,
                            static_cast<float>(row) * dz});
    }
  auto& spot = node(root, "CueSpot", {0, kBall, -kHalfL * 0.5f});
  toy.ballCulbe = &spot.transform();
  auto& cue = makeBall(root, "CueBall", nullptr, {0.98f, 0.97f, 0.93f, 1}, toy);
  cue.setTag("BallCulbe");
  cue.transform().setPosition(spot.transform().position());
  auto& trail = cue.addComponent<eng::TrailRenderer>();
  trail.time = 0.5f;
  trail.setWidth(kBall * 1.4f, 0);
  trail.color = {1, 1, 1, 0.35f};
  toy.ball = cue.getComponent<eng::Rigidbody>();
  toy.trailRenderer = &trail;
  for (const auto& b : toy.rack) b->getComponent<BallBIA>()->ballCulbe = toy.ball;
  cue.getComponent<BallBIA>()->spawer = &spot.transform();
}

void buildAim(Transform& root, Billiard& toy) {
  // The pull: a tapered band from the ball back toward the finger, longer with the strength.
  auto& arrow = node(root, "PullArrow");
  // It starts under the ball, so its scale along z only lengthens it.
  const eng::Vec2 band[] = {{-0.17f, 0}, {0.17f, 0}, {0.05f, 0.45f}, {-0.05f, 0.45f}};
  auto m = mats::unlit({1.0f, 0.88f, 0.45f, 0.85f});
  m->makeTransparent();
  // Lying on the cloth, its length along the arrow's z.
  shape(arrow.transform(), "PullBand", eng::meshes::extrude(band, {.depth = 0.02f}), m, {0, 0.02f - kBall, 0},
        {90, 0, 0});
  toy.arrow = &arrow.transform();
  // The aim: a dotted line ahead of the ball.
  auto& line = node(root, "AimLine");
  auto dots = mats::unlit({1, 1, 1, 0.7f});
  dots->makeTransparent();
  for (int i = 0; i < 10; ++i)
    shape(line.transform(), "AimDot", eng::meshes::disc(0.035f, 10), dots,
          {0, 0.01f - kBall, kBall + 0.15f + 0.32f * static_cast<float>(i)}, {90, 0, 0});
  toy.trajectory = &line.transform();
}

}  // namespace

void buildBilliard(ToyBuild& build) {
  GameObject& root = build.root;
  ToyStageLook look;
  look.focus = {0, 0, 0.9f};
  look.halfExtent = {kHalfW + 1.0f, kHalfL + 1.9f};
  look.fieldOfView = 36;
  look.backdropBottom = {0.30f, 0.24f, 0.28f, 1};
  look.backdropTop = {0.18f, 0.16f, 0.22f, 1};
  look.lightDirection = {0.2f, -0.9f, 0.35f};
  look.lightIntensity = 1.2f;
  eng::Camera& cam = throw_props::tiltedStage(build, look, 58);

  Transform& r = root.transform();
  buildTable(r);
  auto& toyObj = node(r, "Billiard");
  auto& toy = toyObj.addComponent<Billiard>();
  toy.play = &build.play;
  toy.camera = &cam;
  buildBalls(toyObj.transform(), toy);
  buildAim(toyObj.transform(), toy);
  toy.clipBall = calmora::recipes::click(5);
  toy.clipPocket = calmora::recipes::thud(4);
  toy.clipRack = calmora::recipes::diceRoll(2);  // the balls rattling back into the rack
  toy.showPoint = &throw_props::scoreCard(r, {0, 1.1f, kHalfL + 1.5f}, {32, 0, 0}, "POCKETED", {0.12f, 0.45f, 0.30f, 1});

  // The touch surface: above the balls, wider than the table, so a pull past the rail still aims.
  auto& surface = node(r, "TableTouch", {0, 0.6f, 0});
  surface.addComponent<eng::BoxCollider>().setSize({20, 0.02f, 24});
  auto& touch = surface.addComponent<ToyTouch>();
  touch.onPress.addWired(toy, &Billiard::OnPress);
  touch.onHold.addWired(toy, &Billiard::OnKeep);
  touch.onRelease.addWired(toy, &Billiard::Lancia);
  toy.trigger = &surface;
}

}  // namespace calmora
