// The bubbles played through the headless game with fingers: several at once, a still finger
// versus a sliding one, the dissolve that cannot be popped twice and the return from below, and
// the pause.
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/fidget/bubbles/bubble.h"
#include "tests/game/toys/toy_fixture.h"

namespace calmora {
namespace {

// Works on single bubbles found by number and touches them at their projected position. The popped
// figure is the toy's own count, so a test can tell one pop from two even when the bubble looks
// the same.
class BubblesTest : public testing::ToyFixture {
 protected:
  void openBubbles() {
    start();
    ASSERT_NE(open("BUBBLES"), nullptr);
    app->step(30);
  }
  // Null stands for both a missing object and one without the component, so the tests check it
  // before use.
  Bubble* bubble(int i) {
    eng::GameObject* o = find("Bubble" + std::to_string(i));
    return o ? o->getComponent<Bubble>() : nullptr;
  }
  static eng::Vec2 screenOf(eng::Vec3 world) {
    eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(world);
    return {s.x, s.y};
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  // The default of -1 keeps a missing figure from passing as zero pops.
  long long popped() { return figures().value("popped", -1LL); }
};

TEST_F(BubblesTest, TwoFingersPopTwoBubblesInTheSameFrame) {
  openBubbles();
  ASSERT_FALSE(HasFatalFailure());
  Bubble* a = bubble(4);
  Bubble* b = bubble(7);
  ASSERT_TRUE(a && b);
  const int pulses = eng::service<VibrationController>()->pulses();
  input().touchDown(0, screenOf(a->transform().position()));
  input().touchDown(1, screenOf(b->transform().position()));
  app->step();
  EXPECT_TRUE(a->popping());
  EXPECT_TRUE(b->popping());
  EXPECT_EQ(popped(), 2);
  EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulses, 2);
  input().touchUp(0);
  input().touchUp(1);
  app->step(30);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
}

TEST_F(BubblesTest, AStillFingerDoesNotPopABubbleDriftingUnderItButSlidingOntoOneDoes) {
  openBubbles();
  ASSERT_FALSE(HasFatalFailure());
  Bubble* b = bubble(2);
  ASSERT_NE(b, nullptr);
  // Just above the bubble: it rises into the resting finger.
  const float r = b->col->radius() * b->transform().localScale().y;
  // The point lies 1.6 radii above the centre, so 0.6 radii outside the bubble: with a radius of
  // 0.5 it is 0.8 up and 0.3 clear of the edge.
  const eng::Vec3 at = b->transform().position() + eng::Vec3{0, r * 1.6f, 0};
  input().touchDown(0, screenOf(at));
  app->step();
  ASSERT_FALSE(b->popping());
  // Waits until the bubble has really risen under the finger; without this the check that it did
  // not pop would prove nothing.
  ASSERT_TRUE(app->runUntil([&] { return b->col->overlapPoint({at.x, at.y}); }, 60 * 4));
  app->step(10);
  EXPECT_FALSE(b->popping());
  // Aims at the bubble's present centre, three pixels to the side, so that the finger moves and
  // still ends on the bubble.
  input().touchMove(0, screenOf(b->transform().position()) + eng::Vec2{3, 0});
  app->step();
  EXPECT_TRUE(b->popping());
  input().touchUp(0);
  app->step();
}

TEST_F(BubblesTest, ADissolvingBubbleCannotBePoppedAgainAndComesBackFromBelow) {
  openBubbles();
  ASSERT_FALSE(HasFatalFailure());
  Bubble* b = bubble(5);
  ASSERT_NE(b, nullptr);
  tapObject(b->gameObject());
  ASSERT_TRUE(b->popping());
  EXPECT_FALSE(b->col->enabled());
  EXPECT_EQ(popped(), 1);
  // Under a finger again while it dissolves: nothing more.
  input().tap(screenOf(b->transform().position()));
  app->step(3);
  EXPECT_EQ(popped(), 1);
  EXPECT_GT(b->threshold, 0);
  ASSERT_TRUE(app->runUntil([b] { return !b->popping(); }, 60));
  EXPECT_EQ(b->threshold, 0);
  EXPECT_TRUE(b->col->enabled());
  EXPECT_LT(b->transform().position().y, -5.5f);
  EXPECT_GE(b->transform().position().x, -2.9f);
  EXPECT_LE(b->transform().position().x, 2.9f);
}

TEST_F(BubblesTest, APopBurstsIntoDropletsThatFlyOutAndFall) {
  openBubbles();
  ASSERT_FALSE(HasFatalFailure());
  Bubble* b = bubble(5);
  ASSERT_NE(b, nullptr);
  auto* spray = b->droplets.get();
  ASSERT_NE(spray, nullptr);
  EXPECT_EQ(spray->particleCount(), 0);
  const eng::Vec3 at = b->transform().position();
  tapObject(b->gameObject());
  EXPECT_EQ(spray->particleCount(), Bubble::kDroplets);
  EXPECT_LT((spray->transform().position() - at).length(), 0.3f);  // the spray sits on the bubble
  app->runFor(1.0);
  EXPECT_EQ(spray->particleCount(), 0);  // gone within a second
}

// A wide window shows far more than a phone's width: the bubbles rise across all of it, each
// whole on screen, where they once kept to a phone-wide column in the middle.
TEST_F(BubblesTest, InAWideWindowTheBubblesRiseAcrossTheWholeWidth) {
  for (eng::testing::ScreenSize screen : {eng::testing::ScreenSize{1080, 1920}, eng::testing::ScreenSize{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    start(1, screen);
    ASSERT_NE(open("BUBBLES"), nullptr);
    float left = 1e9f, right = -1e9f;
    for (int frame = 0; frame < 12 * 60; frame += 30) {  // long enough for each to come up again
      app->step(30);
      for (int i = 0; i < 12; ++i) {
        const eng::GameObject* o = find("Bubble" + std::to_string(i));
        ASSERT_TRUE(o);
        const eng::Vec2 at = screenOf(o->transform().position());
        if (at.y < 0 || at.y > static_cast<float>(screen.height)) continue;  // below or above, between rises
        left = std::min(left, at.x);
        right = std::max(right, at.x);
      }
    }
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(right, static_cast<float>(screen.width));
    EXPECT_GT(right - left, 0.6f * static_cast<float>(screen.width)) << "from " << left << " to " << right;
    back();
  }
}

TEST_F(BubblesTest, WhilePausedNothingPulsesNorPops) {
  openBubbles();
  ASSERT_FALSE(HasFatalFailure());
  Bubble* b = bubble(3);
  ASSERT_NE(b, nullptr);
  hub()->isGamePause = true;
  // One frame passes before the values are read, so they are samples taken during the pause.
  app->step();
  const eng::Vec3 scale = b->film->localScale(), pos = b->transform().position();
  tapObject(b->gameObject());
  app->step(20);
  EXPECT_FALSE(b->popping());
  EXPECT_EQ(b->film->localScale().x, scale.x);
  EXPECT_EQ(b->transform().position().y, pos.y);
  hub()->isGamePause = false;
  app->step(5);
  // The film moves again after the pause, which shows that the equal scales above came from the
  // pause and not from a film that stands still anyway.
  EXPECT_NE(b->film->localScale().x, scale.x);
}

}  // namespace
}  // namespace calmora
