// Our fixed physics step against the raw engine step on the same 300-body scenes (2D and 3D).
// Ours and raw are timed in pairs, each side from a fresh pile over the same number of steps (so
// the piles evolve alike), the order swapped every pair so a machine that grows busier favours
// neither; the figure is the median of the pairs' ratios of main-thread CPU time per step.
//
//   bench_physics [--pairs N] [--steps N] [--only 2d|3d]
#include "engine/loop/context.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/time/clock.h"

#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBodies = 300;
// Used both as the fixed iteration count and in the benchmark names that main looks up. At 0.02 s
// a step, 600 steps simulate 12 s.
constexpr int kSteps = 600;
constexpr float kDt = 0.02f;

// A pile: rows of small boxes (every third a ball) dropped onto a wide floor.
eng::Vec3 slot(int i) { return {(i % 20) * 0.6f - 6.0f, 1.0f + (i / 20) * 0.6f, (i / 20 % 5) * 0.6f - 1.2f}; }

// Where the pile ended up, to show both sides simulated the same thing.
double digest2D(const b2World& w) {
  double sum = 0;
  for (const b2Body* b = w.GetBodyList(); b; b = b->GetNext()) sum += 3.0 * b->GetPosition().x + b->GetPosition().y;
  return sum;
}
double digest3D(const btDiscreteDynamicsWorld& w) {
  double sum = 0;
  const btCollisionObjectArray& objects = w.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const btVector3& p = objects[i]->getWorldTransform().getOrigin();
    sum += 3.0 * p.x() + p.y() + 0.5 * p.z();
  }
  return sum;
}

struct Ours2D {
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  eng::Context ctx{eng::ContextConfig{&clock, &wall, 1}};
  eng::Physics2DWorld* physics = nullptr;
  Ours2D() {
    auto& floor = ctx.world().createObject("floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<eng::BoxCollider2D>().setSize({40, 1});
    for (int i = 0; i < kBodies; ++i) {
      auto& o = ctx.world().createObject("body");
      o.transform().setPosition(slot(i));
      if (i % 3 == 2) o.addComponent<eng::CircleCollider2D>().setRadius(0.25f);
      else o.addComponent<eng::BoxCollider2D>().setSize({0.5f, 0.5f});
      o.addComponent<eng::Rigidbody2D>();
    }
    physics = &ctx.system<eng::Physics2DWorld>();
    physics->syncTransforms();
  }
  void step() { physics->step(kDt); }
  double digest() const { return digest2D(*physics->native()); }
};

// Built in the order our world builds the same scene (its empty ground body, the bodies, then the
// floor, then every fixture, masses last) with the same polygons, so both piles evolve alike step
// for step and settle alike: a pile that sleeps in one and not the other would time two scenes.
struct Raw2D {
  b2World world{b2Vec2(0, -9.81f)};
  Raw2D() {
    world.SetAllowSleeping(true);
    b2BodyDef ground;
    world.CreateBody(&ground);
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kBodies; ++i) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      eng::Vec3 p = slot(i);
      bd.position.Set(p.x, p.y);
      bd.angularDamping = 0.05f;
      bodies.push_back(world.CreateBody(&bd));
    }
    b2BodyDef gd;
    gd.position.Set(0, -0.5f);
    b2Body* floorBody = world.CreateBody(&gd);
    b2FixtureDef fd;
    fd.friction = 0.4f;
    fd.density = 1;
    b2PolygonShape floor = box(20, 0.5f);
    fd.shape = &floor;
    floorBody->CreateFixture(&fd);
    for (int i = 0; i < kBodies; ++i) {
      b2PolygonShape square = box(0.25f, 0.25f);
      b2CircleShape ball;
      ball.m_radius = 0.25f;
      fd.shape = i % 3 == 2 ? static_cast<b2Shape*>(&ball) : &square;
      bodies[static_cast<size_t>(i)]->CreateFixture(&fd);
    }
    for (b2Body* b : bodies) {
      b2MassData md;
      b->GetMassData(&md);
      md.I *= 1 / md.mass;
      md.mass = 1;
      b->SetMassData(&md);
    }
  }
  static b2PolygonShape box(float hx, float hy) {
    const b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    b2PolygonShape shape;
    shape.Set(corners, 4);
    return shape;
  }
  void step() { world.Step(kDt, 8, 3); }
  double digest() const { return digest2D(world); }
};

struct Ours3D {
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  eng::Context ctx{eng::ContextConfig{&clock, &wall, 1}};
  eng::Physics3DWorld* physics = nullptr;
  Ours3D() {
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
    physics = &ctx.system<eng::Physics3DWorld>();
    physics->syncTransforms();
  }
  void step() { physics->step(kDt); }
  double digest() const { return digest3D(*physics->native()); }
};

struct Raw3D {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape floorShape{btVector3(20, 0.5f, 20)};
  btBoxShape boxShape{btVector3(0.25f, 0.25f, 0.25f)};
  btSphereShape ballShape{0.25f};
  btRigidBody floorBody{btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floorShape)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  Raw3D() {
    world.setGravity(btVector3(0, -9.81f, 0));
    floorBody.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addRigidBody(&floorBody);
    for (int i = 0; i < kBodies; ++i) {
      btCollisionShape* shape = i % 3 == 2 ? static_cast<btCollisionShape*>(&ballShape) : &boxShape;
      btVector3 inertia;
      shape->calculateLocalInertia(1, inertia);
      auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, shape, inertia));
      eng::Vec3 p = slot(i);
      b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      b->setFriction(0.6f);
      b->setSleepingThresholds(0.1f, 0.1f);
      world.addRigidBody(b.get());
      bodies.push_back(std::move(b));
    }
  }
  ~Raw3D() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeRigidBody(&floorBody);
  }
  void step() { world.stepSimulation(kDt, 0, kDt); }
  double digest() const { return digest3D(world); }
};

double threadCpuUs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

struct Run {
  double usPerStep = 0;
  double digest = 0;
};

// CPU microseconds per step over `steps` steps of a fresh scene (built outside the timing).
template <typename Scene>
Run timePerStep(int steps) {
  Scene scene;
  const double t0 = threadCpuUs();
  for (int i = 0; i < steps; ++i) scene.step();
  const double us = (threadCpuUs() - t0) / steps;
  return {us, scene.digest()};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

struct Pairs {
  std::vector<double> ours, raw, ratio;
  bool alike = true;  // every pair's piles ended where the other side's did
};

template <typename Ours, typename Raw>
Pairs measure(int pairs, int steps) {
  Pairs p;
  for (int i = 0; i < pairs; ++i) {
    Run a, b;
    if (i % 2 == 0) {
      a = timePerStep<Ours>(steps);
      b = timePerStep<Raw>(steps);
    } else {
      b = timePerStep<Raw>(steps);
      a = timePerStep<Ours>(steps);
    }
    p.ours.push_back(a.usPerStep);
    p.raw.push_back(b.usPerStep);
    p.ratio.push_back(a.usPerStep / b.usPerStep);
    p.alike = p.alike && std::fabs(a.digest - b.digest) <= 1e-6 * (1 + std::fabs(b.digest));
  }
  return p;
}

void report(const char* what, const Pairs& p) {
  std::printf("%s:", what);
  for (size_t i = 0; i < p.ratio.size(); ++i) std::printf(" %.2f", p.ratio[i]);
  std::printf("\n  median ratio %.2f (ours %.1f us, raw %.1f us per step, medians; best ratio %.2f, worst %.2f)\n",
              median(p.ratio), median(p.ours), median(p.raw), *std::min_element(p.ratio.begin(), p.ratio.end()),
              *std::max_element(p.ratio.begin(), p.ratio.end()));
  std::printf("  the two piles ended %s\n", p.alike ? "in the same place (the same simulation)" : "apart (the sides simulated differently)");
}

}  // namespace

int main(int argc, char** argv) {
  int pairs = 7, steps = kSteps;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--pairs" && i + 1 < argc) pairs = std::max(5, std::atoi(argv[++i]));
    else if (a == "--steps" && i + 1 < argc) steps = std::max(1, std::atoi(argv[++i]));
    else if (a == "--only" && i + 1 < argc) only = argv[++i];
    else {
      std::fprintf(stderr, "usage: bench_physics [--pairs N (at least 5)] [--steps N] [--only 2d|3d]\n");
      return 2;
    }
  }
  // One untimed pair first: the first run pays for code and allocator pages.
  const bool two = only != "3d", three = only != "2d";
  if (two) measure<Ours2D, Raw2D>(1, steps / 4);
  if (three) measure<Ours3D, Raw3D>(1, steps / 4);
  std::printf("%d bodies, %d steps of %.0f ms per run, %d pairs; ours / raw per pair, then the median\n", kBodies, steps,
              kDt * 1000, pairs);
  if (two) report("2D (ours / raw Box2D)", measure<Ours2D, Raw2D>(pairs, steps));
  if (three) report("3D (ours / raw Bullet)", measure<Ours3D, Raw3D>(pairs, steps));
  return 0;
}
