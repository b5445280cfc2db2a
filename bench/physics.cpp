// Our fixed physics step against the raw engine step on the same 300-body scenes (2D and 3D).
// Each side runs the same number of steps from the same start, so the piles evolve alike; the
// ratio printed at the end is our time per step over the raw one.
#include "engine/loop/context.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/time/clock.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kBodies = 300;
// Used both as the fixed iteration count and in the benchmark names that main looks up. At 0.02 s
// a step, 600 steps simulate 12 s.
constexpr int kSteps = 600;
constexpr float kDt = 0.02f;

// A pile: rows of small boxes (every third a ball) dropped onto a wide floor.
eng::Vec3 slot(int i) { return {(i % 20) * 0.6f - 6.0f, 1.0f + (i / 20) * 0.6f, (i / 20 % 5) * 0.6f - 1.2f}; }

void BM_Ours2D(benchmark::State& state) {
  // The context is given the addresses of both clocks, so they are declared first and destroyed
  // after it.
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  eng::Context ctx(eng::ContextConfig{&clock, &wall, 1});
  auto& floor = ctx.world().createObject("floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<eng::BoxCollider2D>().setSize({40, 1});
  for (int i = 0; i < kBodies; ++i) {
    auto& o = ctx.world().createObject("body");
    // Bodies fill 15 rows of 20. Body 45 is in column 5 of row 2, so it starts at x = -3, y = 2.2,
    // z = 0.
    o.transform().setPosition(slot(i));
    if (i % 3 == 2) o.addComponent<eng::CircleCollider2D>().setRadius(0.25f);
    else o.addComponent<eng::BoxCollider2D>().setSize({0.5f, 0.5f});
    o.addComponent<eng::Rigidbody2D>();
  }
  auto& physics = ctx.system<eng::Physics2DWorld>();
  // Runs after all bodies are placed and before the loop, so its cost stays out of the timed
  // steps.
  physics.syncTransforms();
  for (auto _ : state) physics.step(kDt);
}

// Builds the scene of BM_Ours2D directly on Box2D. Sizes, positions and the mix of shapes have to
// be kept equal by hand in both functions, or the ratio compares different piles.
void BM_Raw2D(benchmark::State& state) {
  b2World world(b2Vec2(0, -9.81f));
  b2BodyDef gd;
  gd.position.Set(0, -0.5f);
  b2PolygonShape floor;
  // Box2D takes half extents, so this is the same 40 by 1 floor, with its top at y = 0.
  floor.SetAsBox(20, 0.5f);
  world.CreateBody(&gd)->CreateFixture(&floor, 0);
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    eng::Vec3 p = slot(i);
    bd.position.Set(p.x, p.y);
    bd.angularDamping = 0.05f;
    b2Body* b = world.CreateBody(&bd);
    b2FixtureDef fd;
    b2PolygonShape box;
    b2CircleShape ball;
    box.SetAsBox(0.25f, 0.25f);
    ball.m_radius = 0.25f;
    // Both shapes are filled in and one is chosen. CreateFixture copies the shape, so the locals
    // may go out of scope afterwards.
    fd.shape = i % 3 == 2 ? static_cast<b2Shape*>(&ball) : &box;
    fd.friction = 0.4f;
    fd.density = 1;
    b->CreateFixture(&fd);
    b2MassData md;
    b->GetMassData(&md);
    // Brings each body to mass 1 with its inertia scaled to match. A 0.5 by 0.5 box at density 1
    // has mass 0.25, so its inertia is multiplied by 4. This must come before md.mass is
    // overwritten, because it divides by the old mass.
    md.I *= 1 / md.mass;
    md.mass = 1;
    b->SetMassData(&md);
  }
  // 8 velocity and 3 position iterations per step.
  for (auto _ : state) world.Step(kDt, 8, 3);
}

void BM_Ours3D(benchmark::State& state) {
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  eng::Context ctx(eng::ContextConfig{&clock, &wall, 1});
  auto& floor = ctx.world().createObject("floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<eng::BoxCollider>().setSize({40, 1, 40});
  for (int i = 0; i < kBodies; ++i) {
    auto& o = ctx.world().createObject("body");
    o.transform().setPosition(slot(i));
    if (i % 3 == 2) o.addComponent<eng::SphereCollider>().setRadius(0.25f);
    else o.addComponent<eng::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
    o.addComponent<eng::Rigidbody>();
  }
  auto& physics = ctx.system<eng::Physics3DWorld>();
  // As in 2D, this one-time work is kept ahead of the timed loop.
  physics.syncTransforms();
  for (auto _ : state) physics.step(kDt);
}

void BM_Raw3D(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // The world keeps pointers to the four objects above, so they are declared before it and
  // destroyed after it.
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  btBoxShape floorShape(btVector3(20, 0.5f, 20));
  btBoxShape boxShape(btVector3(0.25f, 0.25f, 0.25f));
  btSphereShape ballShape(0.25f);
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  // Mass 0 makes the floor a static body in Bullet.
  btRigidBody floorBody(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floorShape));
  floorBody.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
  world.addRigidBody(&floorBody);
  for (int i = 0; i < kBodies; ++i) {
    btCollisionShape* shape = i % 3 == 2 ? static_cast<btCollisionShape*>(&ballShape) : &boxShape;
    btVector3 inertia;
    // Bullet does not derive inertia from the mass by itself. With the default zero inertia the
    // bodies would not rotate on contact.
    shape->calculateLocalInertia(1, inertia);
    auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, shape, inertia));
    eng::Vec3 p = slot(i);
    b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    b->setFriction(0.6f);
    b->setSleepingThresholds(0.1f, 0.1f);
    world.addRigidBody(b.get());
    bodies.push_back(std::move(b));
  }
  // With zero substeps allowed, Bullet takes exactly one step of the given length and does not
  // accumulate or interpolate time, so one iteration is one step.
  for (auto _ : state) world.stepSimulation(kDt, 0, kDt);
  // The bodies are declared after the world and so are destroyed before it. They are removed first
  // so that the world holds no dangling pointers.
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&floorBody);
}

// A fixed count gives both sides the same stretch of the pile's fall and settling, and it adds
// "/iterations:600" to the name.
BENCHMARK(BM_Ours2D)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raw2D)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ours3D)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raw3D)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's time per step for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> perStep;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Times are per iteration in the benchmark's own unit, which is microseconds for all four, so
    // they can be divided directly. A name reported twice keeps the later time.
    for (const Run& r : runs)
      if (r.iterations > 0) perStep[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Gives -1 when either side has no time, for instance when a filter left it out. Times of 300
  // and 200 microseconds give 1.50.
  auto ratio = [&](const char* ours, const char* raw) {
    auto a = reporter.perStep.find(std::string(ours) + "/iterations:" + std::to_string(kSteps));
    auto b = reporter.perStep.find(std::string(raw) + "/iterations:" + std::to_string(kSteps));
    if (a == reporter.perStep.end() || b == reporter.perStep.end() || b->second <= 0) return -1.0;
    return a->second / b->second;
  };
  std::printf("2D step ratio (ours / raw Box2D), %d bodies: %.2f\n", kBodies, ratio("BM_Ours2D", "BM_Raw2D"));
  std::printf("3D step ratio (ours / raw Bullet), %d bodies: %.2f\n", kBodies, ratio("BM_Ours3D", "BM_Raw3D"));
  benchmark::Shutdown();
  return 0;
}
