// Device motion and simple inputs: shake detection, tilt-rolled balls, keys and UI presses.
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "game/audio/vibration_controller.h"
#include "game/input/input_acceleration.h"
#include "game/input/input_event_button.h"
#include "game/input/input_from_keyboard.h"
#include "game/input/shake_trigger.h"
#include "game/services/hub_bridge.h"
#include "tests/game/input/touch_fixture.h"

namespace calmora::testing {
namespace {

using eng::Vec2;
using eng::Vec3;

// Each test feeds scripted readings, keys or touches to a headless app, steps it frame by frame
// and checks what the components did through an EventLog, the pulse count or a ball's velocity.
// Input is set first and acted on by the next step, so the order of setting and stepping matters.
// The jolt helper leaves the upright reading pending after its frame, and a test that wants
// another one must set it before stepping again.
class MotionTest : public TouchTest {
 protected:
  // One frame with this reading, then back to an upright phone.
  void jolt(Vec3 g) {
    input().setAcceleration(g);
    step();
    input().setAcceleration({0, -1, 0});
  }
  eng::Rigidbody2D& ball(float x) {
    auto& o = world().createObject("Ball");
    o.transform().setPosition({x, 0, 0});
    o.addComponent<eng::CircleCollider2D>().setRadius(0.2f);
    auto& rb = o.addComponent<eng::Rigidbody2D>();
    // With no gravity, a ball at rest stays at rest until the component under test pushes it.
    rb.setGravityScale(0);
    return rb;
  }
};

TEST_F(MotionTest, ShakeEndsSevenTenthsOfASecondAfterTheLastShakingFrame) {
  for (bool continuous : {false, true}) {
    SCOPED_TRACE(continuous);
    auto& l = log();
    auto& t = world().createObject("Shake").addComponent<ShakeTrigger>();
    t.callbackShake.addWiredNoArgs(l, &EventLog::shake);
    t.callbackFineShake.addWiredNoArgs(l, &EventLog::shakeEnd);
    step(2);
    if (continuous) {
      input().shake(0.5);
      // The shaking fills about 30 of these 40 frames; the rest, plus the 60 below, leave ample
      // time for the end to arrive.
      step(40);
    } else {
      jolt({0, 5, 0});
    }
    step(60);
    auto shakes = l.framesOf("shake"), ends = l.framesOf("shakeEnd");
    ASSERT_FALSE(shakes.empty());
    if (continuous) EXPECT_GT(shakes.size(), 5u);
    else EXPECT_EQ(shakes.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    // Time moves in whole frames, so the end may come one frame late: 0.7 s is 42 frames, and a
    // gap of 42 or 43 passes.
    float quiet = static_cast<float>(ends[0] - shakes.back()) / 60;
    EXPECT_GE(quiet, 0.7f - 1e-4f);
    EXPECT_LE(quiet, 0.7f + 1.0f / 60 + 1e-4f);
    world().destroy(t.gameObject());
    step();
  }
}

TEST_F(MotionTest, TiltRollsTheBallsBeyondAFifthOfAG) {
  struct Case {
    Vec3 g;
    bool xOnly;
    Vec2 dir;  // expected sign of the velocity; zero: it stays put
  };
  const Case cases[] = {
      {{0, 0, -1}, false, {0, 0}},         // lying flat
      {{0.15f, 0, -0.99f}, false, {0, 0}},  // below 0.2 g
      {{0, 0, 0}, false, {0, 0}},           // no sensor
      {{0.5f, 0, -0.87f}, false, {1, 0}},
      {{-0.4f, 0.4f, -0.8f}, false, {-1, 1}},
      {{-0.4f, 0.4f, -0.8f}, true, {-1, 0}},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(i++);
    auto& rb = ball(0);
    auto& a = world().createObject("Tilt").addComponent<InputAcceleration>();
    a.palle = {&rb.gameObject()};
    a.xAxisOnly = c.xOnly;
    input().setAcceleration(c.g);
    step(30);
    Vec2 v = rb.velocity();
    // An axis expected to move must have passed speed 1 in the right direction, and an axis
    // expected still must be at zero. In the last case xAxisOnly holds y at zero though the
    // reading leans 0.4 that way.
    for (int k = 0; k < 2; ++k) {
      float got = k == 0 ? v.x : v.y, want = k == 0 ? c.dir.x : c.dir.y;
      if (want == 0) EXPECT_NEAR(got, 0, 1e-5) << k;
      else EXPECT_GT(got * want, 1) << k;
    }
    if (c.dir.x != 0) {
      // For example, a reading of 0.5 gives 35 and -0.4 gives -28.
      EXPECT_NEAR(a.inclinazione.x, c.g.x * 70, 1e-4);
    }
    // The next ball starts at the same spot, so one that stayed put must be gone first, or the two
    // colliders would overlap.
    world().destroy(rb.gameObject());
    world().destroy(a.gameObject());
    step();
  }
}

TEST_F(MotionTest, ShakeSendsEachBallItsOwnWayAndVibratesPerShakingFrame) {
  auto& vib = world().createObject("Vibration").addComponent<VibrationController>();
  auto& b1 = ball(-2);
  auto& b2 = ball(2);
  auto& a = world().createObject("Tilt").addComponent<InputAcceleration>();
  a.palle = {&b1.gameObject(), &b2.gameObject()};
  input().setAcceleration({0, 0, -1});  // flat: no tilt force
  step(2);
  jolt({0, 0, 2});  // along z only, so no tilt force joins in
  EXPECT_EQ(vib.pulses(), 1);
  EXPECT_NEAR(b1.velocity().length(), 100, 0.01);  // potenzaShake on a unit mass
  EXPECT_NEAR(b2.velocity().length(), 100, 0.01);
  EXPECT_GT(eng::angle(toVec3(b1.velocity()), toVec3(b2.velocity())), 1);
  // Replaces the upright reading jolt left pending, whose 1 g along y would count as tilt.
  input().setAcceleration({0, 0, -1});
  step(5);
  EXPECT_EQ(vib.pulses(), 1);
}

TEST_F(MotionTest, SettingUpAgainKeepsTheShakeThreshold) {
  auto& vib = world().createObject("Vibration").addComponent<VibrationController>();
  auto& a = world().createObject("Tilt").addComponent<InputAcceleration>();
  a.palle = {&ball(0).gameObject()};
  input().setAcceleration({0, 0, -1});
  step(2);
  a.Init(false);  // a toy re-registers its balls, once per topping
  a.Init(false);
  // A setup that altered the stored threshold each time would have drifted off 4 by now; the jolt
  // then shows that shakes still register.
  EXPECT_FLOAT_EQ(a.shakeDetectionThreshold, 4);
  jolt({2.5f, 0, -1});
  EXPECT_EQ(vib.pulses(), 1);
}

TEST_F(MotionTest, PausedToyIgnoresTiltAndShake) {
  eng::service<HubBridge>()->isGamePause = [] { return true; };
  auto& vib = world().createObject("Vibration").addComponent<VibrationController>();
  auto& rb = ball(0);
  auto& a = world().createObject("Tilt").addComponent<InputAcceleration>();
  a.palle = {&rb.gameObject()};
  // Both readings would act if the toy ran: 0.6 is well past the 0.2 g tilt limit, and the jolt is
  // stronger than the 2.5 that gives a pulse in the test above.
  input().setAcceleration({0.6f, 0, -0.8f});
  step(10);
  jolt({3, 0, -1});
  EXPECT_EQ(vib.pulses(), 0);
  EXPECT_NEAR(rb.velocity().length(), 0, 1e-6);
}

TEST_F(MotionTest, KeyRaisesItsEventOnThePressFrameOnly) {
  auto& l = log();
  auto& k = world().createObject("Key").addComponent<InputFromKeyboard>();
  k.tasto = eng::KeyCode::Space;
  k.callback.addWiredNoArgs(l, &EventLog::callback);
  step();
  input().keyDown(eng::KeyCode::Space);
  input().keyDown(eng::KeyCode::Return);
  step(10);
  input().keyUp(eng::KeyCode::Space);
  step();
  input().key(eng::KeyCode::Space);
  step(3);
  // One from the first press, though held for ten frames, and one from the later key call; Return
  // stays down throughout and adds none.
  EXPECT_EQ(l.framesOf("callback").size(), 2u);
}

TEST_F(MotionTest, UiButtonRaisesDownAndUp) {
  auto& l = log();
  auto& canvas = eng::ui::makeCanvas("Canvas");
  auto& image = eng::ui::makeImage("Hold", canvas.transform(), eng::Color::white());
  eng::ui::placeAt(*image.rectTransform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
  auto& b = image.gameObject().addComponent<InputEventButton>();
  b.down.addWiredNoArgs(l, &EventLog::shake);
  b.up.addWiredNoArgs(l, &EventLog::shakeEnd);
  step();
  input().hold(px(0.9f, 0.9f), 3);  // outside it
  step(5);
  EXPECT_TRUE(l.lines.empty());
  input().hold(px(0.5f, 0.5f), 3);
  step(2);
  // Two frames into the three-frame hold, only the press has been heard.
  std::vector<std::string> want = {"shake"};
  EXPECT_EQ(l.names(), want);
  step(3);
  want = {"shake", "shakeEnd"};
  EXPECT_EQ(l.names(), want);
}

}  // namespace
}  // namespace calmora::testing
