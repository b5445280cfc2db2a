/*
 * Drives the engine's input through a scripted backend and a fake clock, and checks what game code
 * reads from the static Input calls. A test queues events on the script, steps the context one or
 * more frames, then reads the touches, buttons, keys or sensors of the latest frame. Events queued
 * without a delay take effect on the next step, and a delay counts further frames after that. Two
 * plain tests at the end need no engine: one reads the idle defaults, the other maps key names
 * both ways.
 */
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/loop/context.h"
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using eng::TouchPhase;
using eng::Vec2;

class InputTest : public ::testing::Test {
 protected:
  // Also called by hand between table cases, so it has to rebuild everything: an empty script, a
  // clock back at its start and a new context. The new InputSystem has to be looked up again and
  // given the backend, since the old pointer died with the old context.
  void SetUp() override {
    ctx.reset();  // a context restores the previous one when it goes, so never overlap two
    in = eng::ScriptedInput{};
    clock = eng::FakeClock{};
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    sys = &ctx->system<eng::InputSystem>();
    sys->setBackend(&in);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // Time moves before the step, so the frame sees 1/60 s pass. The shake and tap tests count
      // on this frame length.
      clock.advance(1.0 / 60);
      ctx->step();
    }
  }
  // One letter per listed touch: B(egan) M(oved) S(tationary) E(nded) C(anceled); "-" when none.
  std::string phases() {
    std::string s;
    // The phase's numeric value indexes the letters, so the string must keep the order of the
    // TouchPhase enumerators.
    for (int i = 0; i < eng::Input::touchCount(); ++i) s += "BMSEC"[static_cast<int>(eng::Input::getTouch(i).phase)];
    return s.empty() ? "-" : s;
  }
  // Joins one group of letters per frame with spaces. "B SB ES S" means one touch in the first
  // frame, two in the second and third, and one in the fourth.
  std::string run(int frames) {
    std::string out;
    for (int i = 0; i < frames; ++i) {
      step();
      out += (i ? " " : "") + phases();
    }
    return out;
  }

  // The clocks are declared before ctx and so are destroyed after it, because the context is
  // configured with their addresses.
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;
  eng::ScriptedInput in;
  eng::InputSystem* sys = nullptr;
};

// A release or cancel that arrives in the frame of the press is held back one frame, so game code
// gets to see Began before Ended or Canceled. With the same id pressed twice in one frame, the
// four events spread over four frames as B E B E.
TEST_F(InputTest, PhaseSequencesNeverBeginAndEndInOneFrame) {
  struct Case {
    const char* name;
    std::function<void(eng::ScriptedInput&)> script;
    int frames;
    const char* expected;
  };
  const Vec2 p{100, 200};
  // The trailing number in a script call is the frame delay. In "cancel later" the cancel has
  // delay 2, so frame 0 shows B, frame 1 S, frame 2 C, and frame 3 is empty. A move to the pixel
  // the finger is already on counts as Stationary, which gives the S in "B M S E -".
  const std::vector<Case> cases = {
      {"down and up in one frame", [&](auto& s) { s.touchDown(0, p); s.touchUp(0); }, 3, "B E -"},
      {"tap held one frame", [&](auto& s) { s.tap(p); }, 3, "B E -"},
      {"cancel in the began frame", [&](auto& s) { s.touchDown(0, p); s.cancel(0); }, 3, "B C -"},
      {"cancel later", [&](auto& s) { s.touchDown(0, p); s.cancel(0, 2); }, 4, "B S C -"},
      {"same id pressed again in the frame it lifted",
       [&](auto& s) { s.touchDown(0, p); s.touchUp(0); s.touchDown(0, p); s.touchUp(0); }, 5, "B E B E -"},
      {"move, then the same pixel again, then up",
       [&](auto& s) { s.touchDown(0, p); s.touchMove(0, {101, 200}, 1); s.touchMove(0, {101, 200}, 2); s.touchUp(0, 3); },
       5, "B M S E -"},
      {"moves in the began frame stay Began", [&](auto& s) { s.touchDown(0, p); s.touchMove(0, {140, 200}); }, 2, "B S"},
      {"two fingers in start order", [&](auto& s) { s.touchDown(3, p); s.touchDown(1, {300, 300}, 1); s.touchUp(3, 2); },
       4, "B SB ES S"},
  };
  for (const auto& c : cases) {
    // Starts each case from a new context, so that touches or held-back events of the case before
    // cannot show up in this one.
    SetUp();
    c.script(in);
    EXPECT_EQ(run(c.frames), c.expected) << c.name;
  }
}

// A move and a lift in the same frame are merged into one Ended entry. It carries the last
// position and the movement since the previous frame: 15 - 10 = 5 and 28 - 20 = 8.
TEST_F(InputTest, EndedFrameListsTheFinalPositionAndDelta) {
  in.touchDown(7, {10, 20});
  step();
  EXPECT_EQ(eng::Input::getTouch(0).deltaPosition.x, 0);  // Began has no movement
  in.touchMove(7, {15, 28});
  in.touchUp(7);
  step();
  ASSERT_EQ(eng::Input::touchCount(), 1);
  eng::Touch t = eng::Input::getTouch(0);
  EXPECT_EQ(t.fingerId, 7);
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(t.position.x, 15);
  EXPECT_FLOAT_EQ(t.position.y, 28);
  EXPECT_FLOAT_EQ(t.deltaPosition.x, 5);
  EXPECT_FLOAT_EQ(t.deltaPosition.y, 8);
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFingerForItsLife) {
  eng::Input::setMultiTouchEnabled(false);
  in.touchDown(0, {10, 10});
  in.touchDown(1, {500, 500});
  step();
  ASSERT_EQ(eng::Input::touchCount(), 1);
  EXPECT_EQ(eng::Input::getTouch(0).fingerId, 0);
  in.touchUp(0);
  // The first step lists finger 0 as Ended and the second no longer lists it, which leaves just
  // the ignored finger 1 down.
  step(2);
  // The second finger began while the first was down: it stays unreported until it lifts.
  EXPECT_EQ(eng::Input::touchCount(), 0);
  EXPECT_FALSE(eng::Input::getMouseButton(0));
  in.touchUp(1);
  // The delay of 1 puts this press in the frame after finger 1 lifts, so no other finger is down
  // when it begins. The second of the two steps is therefore its Began frame.
  in.touchDown(2, {50, 50}, 1);
  step(2);
  ASSERT_EQ(eng::Input::touchCount(), 1);
  EXPECT_EQ(eng::Input::getTouch(0).fingerId, 2);
  EXPECT_EQ(eng::Input::getTouch(0).phase, TouchPhase::Began);
}

// Mouse button 0 and the mouse position mirror one touch: the one that began while no other was
// down. Lifting it does not hand the pointer to a finger that is still held; a new touch has to
// begin after the screen is clear.
TEST_F(InputTest, PrimaryPointerFollowsTheFirstTouchOnly) {
  in.touchDown(4, {100, 100});
  step();
  EXPECT_TRUE(eng::Input::getMouseButtonDown(0));
  EXPECT_TRUE(eng::Input::getMouseButton(0));
  EXPECT_FLOAT_EQ(eng::Input::mousePosition().x, 100);

  in.touchDown(5, {900, 900});  // a second finger does not take the pointer
  in.touchMove(4, {120, 130});
  step();
  EXPECT_FALSE(eng::Input::getMouseButtonDown(0));
  EXPECT_TRUE(eng::Input::getMouseButton(0));
  EXPECT_FLOAT_EQ(eng::Input::mousePosition().x, 120);
  EXPECT_FLOAT_EQ(eng::Input::mousePosition().y, 130);

  in.touchUp(4);
  step();
  EXPECT_TRUE(eng::Input::getMouseButtonUp(0));
  EXPECT_FALSE(eng::Input::getMouseButton(0));
  step();  // finger 5 is still down, but it began second: the button stays up
  EXPECT_FALSE(eng::Input::getMouseButton(0));
  EXPECT_FLOAT_EQ(eng::Input::mousePosition().x, 120);  // the pointer rests where it left
  in.touchUp(5);
  in.touchDown(6, {300, 40}, 1);
  // Finger 5 lifts in the first step and finger 6 begins in the second, so the reads below fall in
  // the frame where the button goes down.
  step(2);
  EXPECT_TRUE(eng::Input::getMouseButtonDown(0));
  EXPECT_FLOAT_EQ(eng::Input::mousePosition().x, 300);
}

// Buttons and keys follow the same rule as touches: the release waits for the next frame. Frame
// one reads as down and held, frame two as up and not held, and in frame three the up flag is
// gone.
TEST_F(InputTest, ButtonsAndKeysPressedAndReleasedInOneFrameSpanTwoFrames) {
  in.mouseDown(2, {5, 5});
  in.mouseUp(2, {5, 5});
  in.keyDown(eng::KeyCode::Space);
  in.keyUp(eng::KeyCode::Space);
  step();
  EXPECT_TRUE(eng::Input::getMouseButtonDown(2));
  EXPECT_TRUE(eng::Input::getMouseButton(2));
  EXPECT_FALSE(eng::Input::getMouseButtonUp(2));
  EXPECT_FALSE(eng::Input::getMouseButton(0));  // right is 2, not the primary button
  EXPECT_TRUE(eng::Input::getKeyDown(eng::KeyCode::Space));
  EXPECT_FALSE(eng::Input::getKeyUp(eng::KeyCode::Space));
  step();
  EXPECT_FALSE(eng::Input::getMouseButtonDown(2));
  EXPECT_TRUE(eng::Input::getMouseButtonUp(2));
  EXPECT_FALSE(eng::Input::getMouseButton(2));
  EXPECT_TRUE(eng::Input::getKeyUp(eng::KeyCode::Space));
  EXPECT_FALSE(eng::Input::getKey(eng::KeyCode::Space));
  step();
  EXPECT_FALSE(eng::Input::getKeyUp(eng::KeyCode::Space));
  EXPECT_FALSE(eng::Input::getMouseButtonUp(2));
}

TEST_F(InputTest, QuickSecondTapCountsTwo) {
  in.tap({200, 200});
  // Four frames are enough for the first tap to begin, end and leave the list. The second then
  // starts 4/60 s after the first and about 11 units away, close enough in time and place to count
  // as two.
  step(4);
  in.tap({210, 205});
  step();
  EXPECT_EQ(eng::Input::getTouch(0).tapCount, 2);
  // A full second passes, so the same position now starts a new count at 1.
  step(60);
  in.tap({210, 205});
  step();
  EXPECT_EQ(eng::Input::getTouch(0).tapCount, 1);
}

TEST_F(InputTest, SensorsRestUprightShakeAndCompassNeedsEnabling) {
  step();
  EXPECT_FLOAT_EQ(eng::Input::acceleration().y, -1);
  in.setAcceleration({0, 0, -1});
  // Headings wrap at 360, so 370 reads as 10. Until the compass is enabled the facade returns 0,
  // and enabling it takes effect without another step.
  in.setHeading(370);
  step();
  EXPECT_FLOAT_EQ(eng::Input::acceleration().z, -1);
  EXPECT_EQ(eng::Input::compassHeading(), 0);
  eng::Input::setCompassEnabled(true);
  EXPECT_FLOAT_EQ(eng::Input::compassHeading(), 10);

  // 0.25 s at 60 frames per second is 15 frames. The x value varies during the shake, so the loop
  // keeps the largest magnitude instead of testing one frame; the sixteenth step is past the end.
  in.shake(0.25);
  float strongest = 0;
  for (int i = 0; i < 15; ++i) {
    step();
    strongest = std::max(strongest, std::abs(eng::Input::acceleration().x));
  }
  EXPECT_GT(strongest, 1.5f);
  step();
  EXPECT_FLOAT_EQ(eng::Input::acceleration().x, 0);  // over: back to the tilt
  EXPECT_FLOAT_EQ(eng::Input::acceleration().z, -1);
}

// Deliberately without the fixture, so no context exists. The facade then has to answer with
// resting values, gravity along -y included.
TEST(InputFacade, IdleWithoutAnEngine) {
  EXPECT_EQ(eng::Input::touchCount(), 0);
  EXPECT_FALSE(eng::Input::getMouseButton(0));
  EXPECT_FLOAT_EQ(eng::Input::acceleration().y, -1);
}

TEST(KeyNames, RoundTripAndAliases) {
  for (int i = 1; i < eng::kKeyCount; ++i) {
    auto k = static_cast<eng::KeyCode>(i);
    EXPECT_EQ(eng::keyFromName(eng::keyName(k)), k) << eng::keyName(k);
  }
  EXPECT_EQ(eng::keyFromName("Back"), eng::KeyCode::Escape);
  EXPECT_EQ(eng::keyFromName("nope"), eng::KeyCode::None);
}

}  // namespace
