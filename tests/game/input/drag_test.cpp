// Grab components: the one-finger grab and throw, and the per-finger spring grabs.
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/physics3d/joints.h"
#include "game/input/drag_rigidbody_3d.h"
#include "game/input/multi_drag_rigidbody_2d.h"
#include "game/input/multi_drag_rigidbody_2d_nuovo.h"
#include "game/input/multi_drag_rigidbody_3d.h"
#include "game/services/hub_bridge.h"
#include "tests/game/input/touch_fixture.h"

namespace calmora::testing {
namespace {

using eng::Vec3;

class DragTest : public TouchTest {
 protected:
  // No layer is set, so the ball stays on the default layer, the one that dragger() selects with
  // bit 0.
  eng::Rigidbody& ball(Vec3 pos = {}, bool kinematic = false) {
    auto& o = world().createObject("Ball");
    o.transform().setPosition(pos);
    o.addComponent<eng::SphereCollider>().setRadius(0.5f);
    auto& rb = o.addComponent<eng::Rigidbody>();
    rb.setKinematic(kinematic);
    return rb;
  }
  DragRigidbody3D& dragger() {
    // The dragged point is the screen point on the camera's plane moved to z = 0, which suits
    // an orthographic view: 10 x 10 units on the square screen.
    camera->setOrthographic(true);
    auto& d = world().createObject("Drag").addComponent<DragRigidbody3D>();
    // These are bit masks: bit 0 marks what can be grabbed, and bit 5 matches the layer given to
    // the wall in the cancel test.
    d.layerMask = 1u << 0;
    d.layerMaskCancel = 1u << 5;
    d.lerpSpeed = 0.5f;
    d.powerThrow = 2;
    d.maxThrowSpeed = 5;
    return d;
  }
};

TEST_F(DragTest, OneFingerGrabsFollowsAndThrows) {
  auto& d = dragger();
  auto& rb = ball();
  step();
  input().touchDown(0, px(0.5f, 0.5f));
  step();
  ASSERT_TRUE(d.follow);
  // Gravity is off while the body is held, so it does not sag below the finger; the release below
  // must turn it back on.
  EXPECT_FALSE(rb.useGravity());
  input().touchMove(0, px(0.7f, 0.5f));  // world x = 2
  // The body closes in on the finger gradually, so it needs a run of steps to come within 0.05 of
  // the target.
  step(30);
  EXPECT_NEAR(rb.position().x, 2, 0.05);
  EXPECT_NEAR(rb.position().y, 0, 0.05);
  // A second finger freezes the input: the body keeps its last target.
  input().touchDown(1, px(0.2f, 0.2f));
  input().touchMove(0, px(0.9f, 0.5f), 1);
  step(20);
  // Finger 0 has moved on to x = (0.9 - 0.5) * 10 = 4, so staying near 2 shows that its movement
  // is ignored while two fingers are down.
  EXPECT_NEAR(rb.position().x, 2, 0.05);
  EXPECT_TRUE(d.follow);
  input().touchUp(1);
  step(2);
  // Now the lone finger drives it again; a flick away and up throws it.
  input().touchMove(0, px(0.2f, 0.5f));  // world x = -3
  // Lifting right after the jump leaves the body well short of x = -3. That remaining gap gives
  // the throw its direction, towards negative x.
  input().touchUp(0, 1);
  step(2);
  EXPECT_FALSE(d.follow);
  EXPECT_TRUE(rb.useGravity());
  EXPECT_NEAR(rb.velocity().x, -5, 0.01);  // clamped to 5 along the lag
}

TEST_F(DragTest, CancelLayerBlocksTheGrabOrThrowsTheHeldBody) {
  for (bool startOnCancel : {true, false}) {
    SCOPED_TRACE(startOnCancel);
    auto& d = dragger();
    d.canCancel = true;
    auto& rb = ball();
    // Keeps the ball in place until the press. It also shows that letting go switches gravity on
    // rather than restoring the earlier value, since the check after the cancel expects it to be
    // on.
    rb.setUseGravity(false);
    auto& wall = world().createObject("Wall");
    wall.setLayer(5);
    wall.transform().setPosition({-3, 0, 0});
    wall.addComponent<eng::BoxCollider>().setSize({1, 4, 1});
    step();
    if (startOnCancel) {
      // The ball sits behind the wall's layer test: a press on the wall grabs nothing.
      rb.transform().setPosition({-3, 0, 2});
      // This point is x = (0.2 - 0.5) * 10 = -3, where the ball and the wall both lie, so the
      // wall's layer alone is what refuses the grab.
      input().touchDown(0, px(0.2f, 0.5f));
      step(2);
      EXPECT_FALSE(d.follow);
    } else {
      input().touchDown(0, px(0.5f, 0.5f));
      step(2);
      ASSERT_TRUE(d.follow);
      input().touchMove(0, px(0.2f, 0.5f));  // over the wall
      // The finger is still down here: reaching the cancel layer ends the grab by itself, without
      // a release.
      step();
      EXPECT_FALSE(d.follow);
      EXPECT_TRUE(rb.useGravity());
    }
    input().touchUp(0);
    step(2);
    // The world is shared by both passes, so leftover objects would catch the next press. The step
    // after this lets the removal take effect.
    world().destroy(d.gameObject());
    world().destroy(rb.gameObject());
    world().destroy(wall);
    step();
  }
}

TEST_F(DragTest, SpringGrab3DServesLowFingersOnDynamicBodies) {
  struct Case {
    int finger;
    bool kinematic;
    bool grabbed;
  };
  // There are two springs, so fingers 0 and 1 can grab and finger 2 cannot. A kinematic body is
  // refused even for finger 0.
  for (Case c : {Case{0, false, true}, Case{1, false, true}, Case{2, false, false}, Case{0, true, false}}) {
    SCOPED_TRACE(c.finger * 10 + c.kinematic);
    auto& grab = world().createObject("Grab").addComponent<MultiDragRigidbody3D>();
    grab.layerMask = eng::kAllLayers;
    auto& rb = ball({}, c.kinematic);
    rb.setUseGravity(false);
    // The springs are created once the component starts, so a step has to run before they are
    // counted or indexed.
    step();
    ASSERT_EQ(grab.springJoints.size(), 2u);
    EXPECT_EQ(grab.springJoints[1]->gameObject().name(), "Dragger2");
    input().touchDown(c.finger, px(0.5f, 0.5f));
    step(2);
    bool held = false;
    // Looks at both springs, so a grab by the wrong one for finger 2 or for the kinematic body
    // would also be noticed.
    for (auto& j : grab.springJoints) held = held || j->connectedBody == &rb;
    EXPECT_EQ(held, c.grabbed);
    if (c.grabbed) {
      EXPECT_FLOAT_EQ(rb.drag(), 1);
      EXPECT_FLOAT_EQ(rb.angularDrag(), 5);
      EXPECT_FLOAT_EQ(grab.springJoints[static_cast<size_t>(c.finger)]->maxDistance, 0.2f);
    }
    input().touchUp(c.finger);
    step(2);
    for (auto& j : grab.springJoints) EXPECT_FALSE(j->connectedBody);
    // Runs for the refused cases too, where it shows that the body's own drag values were left
    // untouched.
    EXPECT_FLOAT_EQ(rb.drag(), 0);  // restored
    EXPECT_FLOAT_EQ(rb.angularDrag(), 0.05f);
    world().destroy(grab.gameObject());
    world().destroy(rb.gameObject());
    step();
  }
}

TEST_F(DragTest, SpringGrab3DPullsTheBodyAfterTheFinger) {
  auto& grab = world().createObject("Grab").addComponent<MultiDragRigidbody3D>();
  grab.layerMask = eng::kAllLayers;
  auto& rb = ball();
  rb.setUseGravity(false);
  step();
  // dragger() is not used here, so the camera is not switched to orthographic, and 0.15 of the
  // screen is not simply 1.5 units.
  input().drag(px(0.5f, 0.5f), px(0.65f, 0.5f), 10);
  step(300);
  // The finger's point at the grab depth lies 1.7 to the right: pulled most of the way.
  EXPECT_GT(rb.position().x, 1);
  // The limit sits just above the finger's 1.7, so a body that had swung well past its target
  // would fail.
  EXPECT_LT(rb.position().x, 1.75);
}

TEST_F(DragTest, SpringGrab2DUsesOneLayerByIndexAndWaitsOutThePause) {
  struct Case {
    int index;
    bool paused;
    bool grabbed;
  };
  // The number is a layer index that wraps at 32: 35 becomes 35 - 32 = 3, the disc's layer, while
  // 4 misses it. The last case has the right layer but is paused.
  for (Case c : {Case{3, false, true}, Case{35, false, true}, Case{4, false, false}, Case{3, true, false}}) {
    SCOPED_TRACE(c.index * 10 + c.paused);
    // The flag is copied into the lambda because the hub keeps the callback after this pass's c is
    // gone.
    eng::service<HubBridge>()->isGamePause = [p = c.paused] { return p; };
    auto& grab = world().createObject("Grab").addComponent<MultiDragRigidbody2D>();
    grab.layerMask = c.index;
    auto& o = world().createObject("Disc");
    o.setLayer(3);
    o.addComponent<eng::CircleCollider2D>().setRadius(1);
    auto& rb = o.addComponent<eng::Rigidbody2D>();
    rb.setGravityScale(0);
    step();
    input().touchDown(0, px(0.5f, 0.5f));
    step(2);
    EXPECT_EQ(grab.springJoints[0]->connectedBody == &rb, c.grabbed);
    if (c.grabbed) {
      EXPECT_FLOAT_EQ(grab.springJoints[0]->frequency, 1.8f);
    }
    input().touchUp(0);
    step(2);
    // Checked in each case: a released finger must leave its spring empty, whether or not it had
    // caught the disc.
    EXPECT_FALSE(grab.springJoints[0]->connectedBody);
    world().destroy(grab.gameObject());
    world().destroy(o);
    step();
  }
}

TEST_F(DragTest, SpringGrab2DNuovoTakesAMaskAndIgnoresThePause) {
  eng::service<HubBridge>()->isGamePause = [] { return true; };
  auto& grab = world().createObject("Grab").addComponent<MultiDragRigidbody2DNuovo>();
  // A real bit mask this time, with value 136. Read as a wrapped index it would mean layer 8 and
  // miss the disc on layer 7.
  grab.layerMask = (1u << 3) | (1u << 7);
  auto& o = world().createObject("Disc");
  o.setLayer(7);
  o.addComponent<eng::CircleCollider2D>().setRadius(1);
  auto& rb = o.addComponent<eng::Rigidbody2D>();
  rb.setGravityScale(0);
  step();
  // Finger 1 is used so that the check covers the second spring, which serves the finger of the
  // same index.
  input().touchDown(1, px(0.5f, 0.5f));
  step(2);
  EXPECT_TRUE(grab.springJoints[1]->connectedBody == &rb);
  EXPECT_FLOAT_EQ(rb.linearDrag(), 1);
  input().touchUp(1);
  step(2);
  EXPECT_FALSE(grab.springJoints[1]->connectedBody);
  // The drag raised to 1 during the grab returns to the body's earlier value on release.
  EXPECT_FLOAT_EQ(rb.linearDrag(), 0);
}

}  // namespace
}  // namespace calmora::testing
