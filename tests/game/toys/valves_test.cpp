// The water taps played through the headless game: a drag down opens a tap at 400 degrees a
// second to its stop at 350 (one buzz there, the water at full volume), a drag up closes it to
// 5 (silent, no stream), two fingers turn nothing, the picker's design gives the taps their
// metal, and the scene counts play time toward the continue popup.
#include "engine/audio/components/audio_source.h"
#include "engine/render/components/mesh_renderer.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/toy_session.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/fidget/valves/valve_controller.h"
#include "game/toys/fidget/valves/valve_rotation.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class ValvesTest : public testing::ToyFixture {
 protected:
  void openTaps(double fill = 1) {
    start(fill);
    ASSERT_NE(open("ONGNUOC"), nullptr);
    foldBanner();
    app->step(5);
    tap = find("Tap0")->getComponent<ValveRotation>();
    ASSERT_NE(tap, nullptr);
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  int pulses() { return eng::service<VibrationController>()->pulses(); }
  // The running-water loop of the tap: the toy's looping voice at the tap's volume.
  float loudestLoop() {
    float v = -1;
    for (auto& voice : toy()->getComponentInChildren<ToySession>()->voices)
      if (voice && voice->loop) v = std::max(v, voice->volume);
    return v;
  }
  // Holds a finger on the tap and moves it `dy` pixels (down is negative) for `frames` frames.
  void drag(float dy, int frames) {
    const eng::Vec2 at = onScreen(tap->gameObject());
    input().touchDown(0, at);
    app->step(2);
    for (int i = 1; i <= frames; ++i) {
      input().touchMove(0, at + eng::Vec2{0, dy * static_cast<float>(i) / static_cast<float>(frames)});
      app->step();
    }
    input().touchUp(0);
    app->step(2);
  }
  ValveRotation* tap = nullptr;
};

TEST_F(ValvesTest, DraggingDownOpensToTheStopAndUpClosesIt) {
  openTaps();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FLOAT_EQ(tap->angle(), ValveRotation::kClosed);
  EXPECT_FALSE(find("Stream0"));  // a shut tap pours nothing
  EXPECT_TRUE(find("Hint"));
  const float meter = eng::service<CanvasProcessRelax>()->value();
  int buzz = pulses();
  // Half a second of dragging: 200 degrees.
  drag(-200, 30);
  EXPECT_NEAR(tap->angle(), ValveRotation::kClosed + 200, 12);
  EXPECT_FALSE(find("Hint"));
  EXPECT_EQ(pulses(), buzz);
  EXPECT_NEAR(tap->val, (tap->angle() - 5) / 345, 1e-4f);
  EXPECT_NEAR(loudestLoop(), tap->val, 1e-4f);
  EXPECT_TRUE(find("Stream0"));
  app->step(40);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
  // On to the stop and past it: it stays at 350 and buzzes once.
  drag(-200, 60);
  EXPECT_FLOAT_EQ(tap->angle(), ValveRotation::kOpen);
  EXPECT_FLOAT_EQ(tap->val, 1);
  EXPECT_EQ(pulses() - buzz, 1);
  buzz = pulses();
  // Up closes it, all the way to the other stop: silent and dry.
  drag(300, 90);
  EXPECT_FLOAT_EQ(tap->angle(), ValveRotation::kClosed);
  EXPECT_FLOAT_EQ(tap->val, 0);
  EXPECT_NEAR(loudestLoop(), 0, 1e-4f);
  EXPECT_EQ(pulses() - buzz, 1);
  EXPECT_FALSE(find("Stream0"));
}

TEST_F(ValvesTest, TwoFingersNeverTurnATap) {
  openTaps();
  ASSERT_FALSE(HasFatalFailure());
  const eng::Vec2 at = onScreen(tap->gameObject());
  input().touchDown(0, at);
  input().touchDown(1, at + eng::Vec2{300, -300});
  app->step(2);
  for (int i = 1; i <= 30; ++i) {
    input().touchMove(0, at + eng::Vec2{0, -6.0f * static_cast<float>(i)});
    app->step();
  }
  EXPECT_FLOAT_EQ(tap->angle(), ValveRotation::kClosed);
  input().touchUp(1);
  app->step(2);
  // The second finger gone, the same drag turns it.
  for (int i = 1; i <= 10; ++i) {
    input().touchMove(0, at + eng::Vec2{0, -180.0f - 6.0f * static_cast<float>(i)});
    app->step();
  }
  EXPECT_GT(tap->angle(), ValveRotation::kClosed + 30);
  input().touchUp(0);
  app->step();
}

TEST_F(ValvesTest, ADesignGivesEveryTapItsMetalAndPlayTimeCounts) {
  openTaps();
  ASSERT_FALSE(HasFatalFailure());
  auto* controller = toy()->getComponentInChildren<ValveController>();
  ASSERT_NE(controller, nullptr);
  const float quota = hub()->countFQuota;
  app->step(60);
  EXPECT_GT(hub()->countFQuota, quota + 0.9f);
  ASSERT_TRUE(press("Design1"));
  ASSERT_TRUE(watchVideo());
  EXPECT_EQ(events("model_ONGNUOC").size(), 1u);
  EXPECT_EQ(figures()["design"], 1);
  for (auto& r : controller->valves) EXPECT_EQ(r->sharedMaterial(), controller->sprites[1]);
  EXPECT_EQ(find("Rim")->getComponent<eng::MeshRenderer>()->sharedMaterial(), controller->sprites[1]);
}

}  // namespace
}  // namespace calmora
