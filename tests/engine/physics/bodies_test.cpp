#include "physics_fixture.h"

#include "engine/physics3d/joints.h"

#include <functional>

using namespace eng;
using physics_test::PhysicsTest;

namespace {

// Adds a force from update() on chosen frames: forces wait for the next fixed step.
struct Pusher2D : Component {
  ENG_COMPONENT(Pusher2D)
 public:
  int framesToPush = 0;
  Vec2 force;
  void update() override {
    // The count drops only while it is positive, so a value of 3 pushes on three updates and then
    // stays at zero. The object must hold a Rigidbody2D, as the pointer is used directly.
    if (framesToPush > 0 && --framesToPush >= 0) getComponent<Rigidbody2D>()->addForce(force);
  }
};
struct Pusher3D : Component {
  ENG_COMPONENT(Pusher3D)
 public:
  int framesToPush = 0;
  Vec3 force;
  void update() override {
    if (framesToPush > 0 && --framesToPush >= 0) getComponent<Rigidbody>()->addForce(force);
  }
};

}  // namespace

TEST_F(PhysicsTest, BodiesFallRestAndSleepOnTheGround) {
  box2d("ground2d", {0, -0.5f, 5}, {20, 1}, false);
  auto& crate2 = box2d("crate2d", {0, 3, 5}, {1, 1}, true);
  box3d("ground3d", {0, -0.5f, 0}, {20, 1, 20}, false);
  auto& crate3 = box3d("crate3d", {0, 3, 0}, {1, 1, 1}, true);
  // Twenty frames are 0.4 s, enough to fall about 0.8 from 3 to roughly 2.2, still well above the
  // ground.
  frames(20);
  EXPECT_LT(crate2.transform().position().y, 2.5f);  // falling, moved back into the transform
  EXPECT_LT(crate3.transform().position().y, 2.5f);
  frames(250);
  auto* rb2 = crate2.getComponent<Rigidbody2D>();
  auto* rb3 = crate3.getComponent<Rigidbody>();
  // The ground's top is at -0.5 + 0.5 = 0, so a crate one unit high rests with its centre at 0.5.
  EXPECT_NEAR(crate2.transform().position().y, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(crate2.transform().position().z, 5.0f);  // 2D keeps the transform's z
  EXPECT_NEAR(crate3.transform().position().y, 0.5f, 0.03f);
  EXPECT_LT(rb2->velocity().length(), 0.01f);
  EXPECT_LT(rb3->velocity().length(), 0.01f);
  EXPECT_TRUE(rb2->isSleeping());
  EXPECT_TRUE(rb3->isSleeping());
  rb2->wakeUp();
  rb3->wakeUp();
  EXPECT_FALSE(rb2->isSleeping());
  EXPECT_FALSE(rb3->isSleeping());
}

TEST_F(PhysicsTest, ForceWaitsForOneStepAndImpulseActsAtOnce) {
  auto& a = box2d("a", {}, {1, 1}, true);
  auto& b = box3d("b", {5, 0, 0}, {1, 1, 1}, true);
  auto* rb2 = a.getComponent<Rigidbody2D>();
  auto* rb3 = b.getComponent<Rigidbody>();
  // With gravity off, the pushes are the only source of velocity and the expected sums stay
  // simple.
  rb2->setGravityScale(0);
  rb2->setMass(2);
  rb2->setAngularDrag(0);
  rb3->setUseGravity(false);
  rb3->setMass(2);
  auto& p2 = a.addComponent<Pusher2D>();
  auto& p3 = b.addComponent<Pusher3D>();
  frame();  // bodies join the world

  // 0.005 s frames: one fixed step every fourth frame, before that frame's update.
  p2.force = {10, 0};
  p3.force = {10, 0, 0};
  p2.framesToPush = p3.framesToPush = 3;
  frames(3, 0.005);
  EXPECT_FLOAT_EQ(rb2->velocity().x, 0.0f);  // kept, not yet applied
  EXPECT_FLOAT_EQ(rb3->velocity().x, 0.0f);
  // The fourth short frame completes 0.02 s, so the step uses the three stored pushes. The
  // counters are already at zero, so this frame's update adds nothing for the next step.
  frame(0.005);
  // Three frames of 10 N over one 0.02 s step on 2 kg.
  EXPECT_NEAR(rb2->velocity().x, 3 * 10 * 0.02f / 2, 1e-4f);
  EXPECT_NEAR(rb3->velocity().x, 3 * 10 * 0.02f / 2, 1e-4f);
  frames(4, 0.005);
  EXPECT_NEAR(rb2->velocity().x, 0.3f, 1e-4f);  // applied once, then cleared
  EXPECT_NEAR(rb3->velocity().x, 0.3f, 1e-4f);

  // An impulse of 10 on 2 kg gives 5 m/s, readable with no frame in between. VelocityChange leaves
  // mass out, so 1 gives 1 m/s.
  rb2->addForce({0, 10}, ForceMode2D::Impulse);
  rb3->addForce({0, 10, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb2->velocity().y, 5.0f, 1e-4f);
  EXPECT_NEAR(rb3->velocity().y, 5.0f, 1e-4f);
  rb3->addForce({0, 0, 1}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb3->velocity().z, 1.0f, 1e-4f);
  rb2->setVelocity({0, 0});
  EXPECT_FLOAT_EQ(rb2->velocity().x, 0.0f);
}

TEST_F(PhysicsTest, ForceAtAPositionAndTorqueTurnTheBody) {
  auto& a = box2d("a", {}, {1, 1}, true);
  auto& b = box3d("b", {5, 0, 0}, {1, 1, 1}, true);
  auto* rb2 = a.getComponent<Rigidbody2D>();
  auto* rb3 = b.getComponent<Rigidbody>();
  rb2->setGravityScale(0);
  rb3->setUseGravity(false);
  frame();
  // The arm (0.5, 0) and the force (0, 10) give a torque of +5 about z. The 3D body is centred on
  // x = 5, so 5.5 gives it the same arm.
  rb2->addForceAtPosition({0, 10}, {0.5f, 0});  // right of centre pushed up: counter-clockwise
  rb3->addForceAtPosition({0, 10, 0}, {5.5f, 0, 0});
  frame();
  EXPECT_GT(rb2->angularVelocity(), 0.0f);
  EXPECT_GT(rb2->velocity().y, 0.0f);
  EXPECT_GT(rb3->angularVelocity().z, 0.0f);
  EXPECT_GT(rb3->velocity().y, 0.0f);
  // Clears the earlier spin before a torque about y is tried on its own.
  rb3->setAngularVelocity({});
  rb3->addTorque({0, 1, 0});
  frame();
  EXPECT_GT(rb3->angularVelocity().y, 0.0f);
}

TEST_F(PhysicsTest, KinematicMoveDragsADynamicBody) {
  // 2D: a kinematic pusher moved step by step shoves a crate along the ground.
  box2d("ground", {0, -0.5f, 0}, {40, 1}, false);
  auto& pusher = box2d("pusher", {-2, 0.5f, 0}, {1, 1}, true);
  auto& crate = box2d("crate", {0, 0.5f, 0}, {1, 1}, true);
  auto* kin = pusher.getComponent<Rigidbody2D>();
  kin->setBodyType(RigidbodyType2D::Kinematic);
  // 3D: a kinematic handle pulls a hanging ball through a spring.
  auto& handle = box3d("handle", {0, 5, 10}, {0.2f, 0.2f, 0.2f}, true);
  handle.getComponent<Rigidbody>()->setKinematic(true);
  auto& ball = object("ball", {0, 4, 10});
  ball.addComponent<SphereCollider>().setRadius(0.25f);
  auto& ballBody = ball.addComponent<Rigidbody>();
  ballBody.setUseGravity(false);
  ballBody.setDrag(2);
  auto& spring = ball.addComponent<SpringJoint>();
  spring.connectedBody = handle.getComponent<Rigidbody>();
  spring.spring = 50;
  spring.damper = 2;
  // Ball and handle start exactly 1 apart, so the spring starts at its maximum distance and is
  // stretched once the handle moves off.
  spring.maxDistance = 1;
  frame();

  for (int i = 1; i <= 100; ++i) {
    // Steps of 0.04 take the pusher from -2 to 2. Its front starts 1 unit from the crate, so they
    // meet after about 25 steps.
    kin->movePosition({-2 + 0.04f * i, 0.5f});
    handle.getComponent<Rigidbody>()->movePosition({0.05f * i, 5, 10});
    frame();
  }
  EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-4f);  // reached each target exactly
  // The pusher's front ends at 2.5 and the crate reaches 0.5 from its centre, so a crate still
  // ahead of it is centred near 3 or beyond.
  EXPECT_GT(crate.transform().position().x, 3.0f);
  EXPECT_NEAR(handle.transform().position().x, 5.0f, 1e-4f);
  EXPECT_GT(ball.transform().position().x, 3.5f);
  EXPECT_LT(distance(ball.transform().position(), handle.transform().position()), 1.5f);
}

TEST_F(PhysicsTest, ABodyWhoseShapeIsOnAChildLeavesNothingQueuedWhenDestroyed) {
  // Taking the child's shape out of the compound asks for a rebuild of the body on its way out;
  // a queued body that is gone is rebuilt from freed memory at the next step.
  auto& bag = object("Bag", {0, 2, 0});
  auto& body = bag.addComponent<Rigidbody>();
  auto& part = world().createObject("Part", &bag.transform());
  part.addComponent<BoxCollider>().setSize({1, 1, 1});
  auto& hook = bag.addComponent<HingeJoint>();
  hook.axis = Vec3::forward();
  frames(3);
  ASSERT_GT(body.mass(), 0);
  auto* physics = Physics3DWorld::current();
  ASSERT_NE(physics, nullptr);
  ASSERT_EQ(physics->pendingRefreshes(), 0u);
  world().destroy(bag);
  frame();
  EXPECT_EQ(physics->pendingRefreshes(), 0u);
  EXPECT_EQ(physics->bodyCount(), 0u);
  frames(2);
}
