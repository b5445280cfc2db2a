// The penalty kick's scene: a striped pitch seen from behind the penalty spot, a goal with posts,
// a crossbar and a net that gives, the goal mouth's trigger "Point", the spot "SpawnPos" the ball
// waits on, the football template and the score card.
#include "game/toys/throwing/goal_shoot/goal_shoot_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/ball_textures.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/throwing/goal_shoot/goal_shoot.h"

#include <memory>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

// Play runs along +z: the ball starts at z -12.5, 9.5 in front of this line, and the net stands
// behind it.
constexpr float kGoalZ = -3;      // the goal line
constexpr float kGoalHalfWidth = 3;
constexpr float kGoalHeight = 2.4f;
constexpr float kGoalDepth = 1.6f;
constexpr float kBallRadius = 0.3f;

// The slab is 0.2 thick and centred at -0.1, so the grass surface lies at y = 0, the height the
// goal, the lines and the spot are measured from.
void buildPitch(Transform& root) {
  // Mown stripes across the pitch.
  auto stripes = std::make_shared<eng::Texture2D>(eng::proctex::checker(
      2, 16, 8, eng::toRgba8(0.46f, 0.72f, 0.38f), eng::toRgba8(0.40f, 0.66f, 0.33f)));
  // Needed because textureScale below runs past the picture's edge: it repeats three times along
  // one axis.
  stripes->setWrap(eng::WrapMode::Repeat);
  stripes->setFilter(eng::FilterMode::Point);
  auto grass = mats::matte({1, 1, 1, 1});
  grass->mainTexture = stripes;
  grass->textureScale = {1, 3};
  auto& pitch = shape(root, "Pitch", eng::meshes::box({60, 0.2f, 60}), grass, {0, -0.1f, -10});
  auto& ground = pitch.addComponent<eng::BoxCollider>();
  ground.setSize({60, 0.2f, 60});
  ground.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.9f, 0.3f}));
  const auto chalk = mats::matte({0.97f, 0.97f, 0.95f, 1});
  // The chalk lines are 0.01 thick and centred at 0.005, so they rest on the grass with their tops
  // just above it and do not flicker against it.
  shape(root, "GoalLine", eng::meshes::box({16, 0.01f, 0.1f}), chalk, {0, 0.005f, kGoalZ});
  shape(root, "BoxFront", eng::meshes::box({12, 0.01f, 0.1f}), chalk, {0, 0.005f, kGoalZ - 5.5f});
  // The sides are 5.5 long and centred 2.75 before the goal line, so they reach from z -8.5 to -3
  // and join both lines.
  shape(root, "BoxLeft", eng::meshes::box({0.1f, 0.01f, 5.5f}), chalk, {-6, 0.005f, kGoalZ - 2.75f});
  shape(root, "BoxRight", eng::meshes::box({0.1f, 0.01f, 5.5f}), chalk, {6, 0.005f, kGoalZ - 2.75f});
}

std::shared_ptr<eng::Material> netMaterial() {
  auto m = mats::unlit({1, 1, 1, 0.9f});
  m->mainTexture = ball_textures::netMesh();
  m->textureScale = {10, 4};
  m->makeTransparent();
  // Draws both faces, so a panel shows from inside the goal and from outside.
  m->cull = eng::CullMode::Off;
  return m;
}

void buildGoal(Transform& root, GoalShoot& toy) {
  auto& goal = node(root, "Goal", {0, 0, kGoalZ});
  Transform& g = goal.transform();
  const auto white = mats::glossy({0.98f, 0.98f, 0.97f, 1});
  for (float x : {-kGoalHalfWidth, kGoalHalfWidth}) {
    auto& post = shape(g, "Post", eng::meshes::cylinder(0.07f, kGoalHeight, 24), white, {x, kGoalHeight * 0.5f, 0});
    post.addComponent<eng::BoxCollider>().setSize({0.14f, kGoalHeight, 0.14f});
  }
  // The cylinder stands along y, so a quarter turn about z lays it across the goal. The extra 0.14
  // is one post thickness, which carries its ends to the outer sides of both posts.
  auto& bar = shape(g, "Crossbar", eng::meshes::cylinder(0.07f, kGoalHalfWidth * 2 + 0.14f, 24), white,
                    {0, kGoalHeight, 0}, {0, 0, 90});
  // Sized before the turn: the long side is y here and lies along x once turned.
  bar.addComponent<eng::BoxCollider>().setSize({0.14f, kGoalHalfWidth * 2 + 0.14f, 0.14f});
  // The net: back, roof and sides, each a see-through panel that stops the ball.
  auto& net = node(g, "Net", {0, 0, kGoalDepth * 0.5f});
  const auto cords = netMaterial();
  struct Panel {
    const char* name;
    Vec3 at, size;
  };
  // Positions are relative to the net node, already 0.8 behind the goal line, so the back panel at
  // 0.8 ends up 1.6 behind it.
  const Panel panels[] = {
      {"NetBack", {0, kGoalHeight * 0.5f, kGoalDepth * 0.5f}, {kGoalHalfWidth * 2, kGoalHeight, 0.02f}},
      {"NetRoof", {0, kGoalHeight, 0}, {kGoalHalfWidth * 2, 0.02f, kGoalDepth}},
      {"NetLeft", {-kGoalHalfWidth, kGoalHeight * 0.5f, 0}, {0.02f, kGoalHeight, kGoalDepth}},
      {"NetRight", {kGoalHalfWidth, kGoalHeight * 0.5f, 0}, {0.02f, kGoalHeight, kGoalDepth}},
  };
  for (const Panel& p : panels) {
    auto& panel = shape(net.transform(), p.name, eng::meshes::box(p.size), cords, p.at);
    auto& c = panel.addComponent<eng::BoxCollider>();
    c.setSize(p.size);
    c.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.9f, 0.05f}));
  }
  // goal() jolts this node's scale, which moves the four panels together.
  toy.net = &net.transform();
  // The goal mouth: a ball entering it scores.
  auto& mouth = node(g, "GoalMouth", {0, kGoalHeight * 0.5f, kGoalDepth * 0.4f});
  mouth.setTag("Point");
  auto& trig = mouth.addComponent<eng::BoxCollider>();
  // Smaller than the frame: 5.8 by 2.3 by 0.96, reaching from 0.16 to 1.12 behind the goal line,
  // so a ball must get its front past the line to score.
  trig.setSize({kGoalHalfWidth * 2 - 0.2f, kGoalHeight - 0.1f, kGoalDepth * 0.6f});
  trig.setTrigger(true);
}

// Builds only the template. It stays inactive while the pool hands out copies, and start() gives
// each copy its link to the toy.
GameObject& buildBall(Transform& toyT) {
  auto& ball = node(toyT, "Football");
  auto m = mats::toyPlastic({1, 1, 1, 1});
  m->mainTexture = ball_textures::football();
  shape(ball.transform(), "BallMesh", eng::meshes::uvSphere(kBallRadius, 40, 20), m);
  auto& col = ball.addComponent<eng::SphereCollider>();
  col.setRadius(kBallRadius);
  col.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.7f, 0.5f}));
  auto& body = ball.addComponent<eng::Rigidbody>();
  body.setMass(1.3f);
  body.setAngularDrag(0.4f);
  body.setDrag(0.05f);
  // Checks the path between physics steps, so a hard kick does not skip through the 0.02 thick net
  // panels.
  body.setContinuous(true);
  ball.addComponent<BallShootGoal>();
  ball.setActive(false);
  return ball;
}

}  // namespace

void buildGoalShoot(ToyBuild& build) {
  GameObject& root = build.root;
  ToyStageLook look;
  look.focus = {0, 1.0f, -8.6f};
  look.halfExtent = {3.6f, 4.2f};
  look.fieldOfView = 40;
  look.backdropBottom = {0.80f, 0.90f, 0.98f, 1};
  look.backdropTop = {0.62f, 0.80f, 0.98f, 1};
  look.lightDirection = {0.3f, -0.8f, 0.5f};
  throw_props::tiltedStage(build, look, 9);

  buildPitch(root.transform());
  auto& toyObj = node(root.transform(), "GoalShoot");
  auto& toy = toyObj.addComponent<GoalShoot>();
  toy.play = &build.play;
  toy.ballPf = &buildBall(toyObj.transform());
  toy.kickBall = calmora::recipes::thud(6);
  toy.cheer = calmora::recipes::rewardJingle(2);
  // Comes after the toy is made because it fills in toy.net.
  buildGoal(root.transform(), toy);
  // The penalty spot the ball waits on.
  auto& spot = shape(root.transform(), "PenaltySpot", eng::meshes::cylinder(0.22f, 0.02f, 32),
                     mats::matte({0.97f, 0.97f, 0.95f, 1}), {toy.posSpawnNew.x, 0.01f, toy.posSpawnNew.z});
  spot.setTag("SpawnPos");
  spot.addComponent<eng::BoxCollider>().setSize({0.44f, 0.02f, 0.44f});
  // Puts the ball's underside at 0.03, just above the spot's top at 0.02, so it does not start
  // inside that collider. It must be set before start() places the first ball.
  toy.posSpawnNew.y = kBallRadius + 0.03f;

  toy.showPoint = &throw_props::scoreCard(root.transform(), {0, 3.55f, kGoalZ + kGoalDepth}, {0, 0, 0}, "GOALS",
                                          {0.25f, 0.45f, 0.85f, 1});
}

}  // namespace calmora
