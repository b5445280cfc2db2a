// The knife that cuts whatever sliceable object passes through its blade, in a bare world: a
// blade swept down through a resting object cuts it along the sweep; what cannot be cut is let
// through and logged.
#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/toys/common/sliceable.h"
#include "game/toys/food/slice/smoothie_knife.h"

#include <gtest/gtest.h>

#include <memory>

namespace calmora {
namespace {

class SmoothieKnifeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::init();
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    // A thin blade in the XY plane, its edge down: the tip at +X, the base at -X.
    blade = &world().createObject("Blade");
    blade->transform().setPosition({0, 3, 0});
    blade->addComponent<eng::BoxCollider>().setSize({2, 1, 0.02f});
    blade->getComponent<eng::Collider>()->setTrigger(true);
    auto& body = blade->addComponent<eng::Rigidbody>();
    body.setKinematic(true);
    knife = &blade->addComponent<SmoothieKnife>();
    knife->_tip = &world().createObject("Tip", &blade->transform()).transform();
    knife->_tip->setLocalPosition({1, -0.5f, 0});
    knife->_base = &world().createObject("Base", &blade->transform()).transform();
    knife->_base->setLocalPosition({-1, -0.5f, 0});
    eng::log::capture().clear();
  }
  void TearDown() override { ctx.reset(); }
  eng::World& world() { return ctx->world(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.02);
      ctx->step();
    }
  }
  // A resting box under the blade, turned about Y so its space is not the world's.
  eng::GameObject& food(const char* name, bool sliceable, float turn = 30) {
    auto& o = world().createObject(name);
    o.transform().setPosition({0.1f, 0, 0.05f});
    o.transform().setEulerAngles({0, turn, 0});
    auto mesh = std::make_shared<eng::Mesh>(eng::meshes::box({0.8f, 0.8f, 0.8f}));
    o.addComponent<eng::MeshRenderer>(mesh, eng::materials::toyPlastic({1, 0.5f, 0.3f, 1}));
    o.addComponent<eng::BoxCollider>().setSize({0.8f, 0.8f, 0.8f});
    auto& body = o.addComponent<eng::Rigidbody>();
    body.setUseGravity(false);
    body.setMass(2);
    if (sliceable) o.addComponent<Sliceable>().UseGravity = false;
    return o;
  }
  // Brings the blade down from above the food to below it, edge first, moving along X as it
  // goes so tip and base sweep a plane.
  void sweep() {
    for (int i = 0; i <= 40; ++i) {
      const float t = static_cast<float>(i) / 40;
      blade->transform().setPosition({0.2f * t, 3 - 6 * t, 0});
      frames(1);
    }
  }
  std::vector<eng::GameObject*> named(const char* name) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : world().rootObjects())
      if (o->name() == name && o->activeInHierarchy() && !o->isDestroying()) out.push_back(o);
    return out;
  }

  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;
  eng::GameObject* blade = nullptr;
  SmoothieKnife* knife = nullptr;
};

TEST_F(SmoothieKnifeTest, ABladeSweptThroughCutsTheObjectAlongItsPlaneIntoTwoBodies) {
  food("Melon", true);
  sweep();
  EXPECT_EQ(knife->cuts(), 1);
  const auto pieces = named("Melon");
  ASSERT_EQ(pieces.size(), 2u) << "the whole melon went, two halves came";
  float mass = 0;
  for (eng::GameObject* p : pieces) {
    auto* body = p->getComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->useGravity()) << "the Sliceable's setting";
    mass += body->mass();
    ASSERT_NE(p->getComponent<eng::MeshCollider>(), nullptr);
    ASSERT_NE(p->getComponent<Sliceable>(), nullptr) << "a half can be cut again";
    // Every corner of a half lies on its own side of the blade's plane z = 0 (in the world).
    const auto& r = *p->getComponent<eng::MeshRenderer>();
    float lo = 1e9f, hi = -1e9f;
    for (eng::Vec3 v : r.sharedMesh->positions()) {
      const float z = p->transform().transformPoint(v).z;
      lo = std::min(lo, z);
      hi = std::max(hi, z);
    }
    EXPECT_TRUE(lo > -1e-3f || hi < 1e-3f) << "a half crosses the cut: " << lo << " .. " << hi;
    EXPECT_EQ(r.sharedMaterials.size(), 2u) << "the cut face has a material of its own";
  }
  EXPECT_NEAR(mass, 2, 1e-3f);
}

TEST_F(SmoothieKnifeTest, WhatCannotBeCutIsSkippedAndLoggedAndABladeThatDidNotMoveCutsNothing) {
  food("Stone", false);
  food("Bread", true);  // the same place: both pass through the blade
  auto* missing = &food("Ghost", true);
  missing->getComponent<eng::MeshRenderer>()->sharedMesh.reset();
  sweep();
  EXPECT_TRUE(eng::log::capture().contains("Stone cannot be sliced")) << "skipped, logged";
  EXPECT_TRUE(eng::log::capture().contains("Ghost has no mesh"));
  EXPECT_EQ(named("Stone").size(), 1u);
  EXPECT_EQ(named("Ghost").size(), 1u);
  EXPECT_EQ(named("Bread").size(), 2u) << "the sliceable one beside them is still cut";

  // The blade stays put and the object slides out of it: no sweep, no plane.
  blade->transform().setPosition({0, 0, 0});
  auto& roll = food("Roll", true, 0);
  frames(2);
  roll.getComponent<eng::Rigidbody>()->setVelocity({0, 0, 20});
  frames(20);
  EXPECT_TRUE(eng::log::capture().contains("no sweep through Roll"));
  EXPECT_EQ(named("Roll").size(), 1u);
}

}  // namespace
}  // namespace calmora
