/*
 * Gives physics tests a fresh engine context driven by fake clocks, with short helpers for making
 * objects and a component that records contacts. A test builds its scene with object(), box2d() or
 * box3d(), then calls frame() or frames() to move time on and step the context. ContactLog
 * components can point at the fixture's events list, so what several objects hear ends up in one
 * ordered sequence. Nothing moves between those calls unless the test changes it.
 */
#pragma once
// A context with a fake clock, stepped in frames, plus helpers to build physics objects.
#include "engine/loop/context.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace physics_test {

// Writes what a contact hook hears as "<object>:<hook>:<other object>".
struct ContactLog : eng::Component {
  ENG_COMPONENT(ContactLog)
 public:
  // The list is borrowed and must outlive its use here. While it is null no lines are written, but
  // impact speeds are still recorded.
  std::vector<std::string>* out = nullptr;
  // Gets one entry per collision enter from either world; trigger hooks do not add to it.
  std::vector<float> enterSpeeds;
  void add(const char* hook, eng::GameObject& other) {
    if (out) out->push_back(gameObject().name() + ":" + hook + ":" + other.name());
  }
  void onTriggerEnter2D(eng::Collider2D& o) override { add("enter", o.gameObject()); }
  void onTriggerStay2D(eng::Collider2D& o) override { add("stay", o.gameObject()); }
  void onTriggerExit2D(eng::Collider2D& o) override { add("exit", o.gameObject()); }
  void onCollisionEnter2D(const eng::Collision2D& c) override {
    add("hit", *c.gameObject);
    enterSpeeds.push_back(c.relativeVelocity.length());
  }
  void onCollisionExit2D(const eng::Collision2D& c) override { add("part", *c.gameObject); }
  void onTriggerEnter(eng::Collider& o) override { add("enter", o.gameObject()); }
  void onTriggerStay(eng::Collider& o) override { add("stay", o.gameObject()); }
  void onTriggerExit(eng::Collider& o) override { add("exit", o.gameObject()); }
  void onCollisionEnter(const eng::Collision3D& c) override {
    add("hit", *c.gameObject);
    enterSpeeds.push_back(c.relativeVelocity.length());
  }
  void onCollisionExit(const eng::Collision3D& c) override { add("part", *c.gameObject); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // The context is given pointers to both clocks. They are declared before it, so they are
  // destroyed after it.
  void SetUp() override { ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1}); }
  // Ends the context while events still exists. Left to member destruction, events would go first,
  // and ContactLog components would hold a dangling pointer.
  void TearDown() override { ctx.reset(); }

  // One frame; with the default 0.02 s every frame runs exactly one fixed step.
  void frame(double dt = 0.02) {
    // Time must move before the step, or the step would see no new time.
    clock.advance(dt);
    ctx->step();
  }
  void frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) frame(dt);
  }
  eng::World& world() { return ctx->world(); }

  eng::GameObject& object(const std::string& name, eng::Vec3 pos = {}) {
    auto& o = world().createObject(name);
    o.transform().setPosition(pos);
    return o;
  }
  eng::GameObject& box2d(const std::string& name, eng::Vec3 pos, eng::Vec2 size, bool body) {
    auto& o = object(name, pos);
    o.addComponent<eng::BoxCollider2D>().setSize(size);
    // Without a body the collider is static; with one the box can fall and be pushed.
    if (body) o.addComponent<eng::Rigidbody2D>();
    return o;
  }
  eng::GameObject& box3d(const std::string& name, eng::Vec3 pos, eng::Vec3 size, bool body) {
    auto& o = object(name, pos);
    o.addComponent<eng::BoxCollider>().setSize(size);
    if (body) o.addComponent<eng::Rigidbody>();
    return o;
  }

  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;
  std::vector<std::string> events;
};

}  // namespace physics_test
