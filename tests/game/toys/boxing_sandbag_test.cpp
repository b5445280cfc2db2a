// The punching bag played through the headless game: jabs on the bag's sides and middle where
// the camera shows them, swipes across it, and the picker's bags.
#include "engine/render/components/camera.h"
#include "engine/render/components/camera_shake.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/text_mesh.h"
#include "engine/time/time_state.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/destruction/boxing_sandbag/boxing_sandbag.h"
#include "toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

class BoxingSandbagTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("DAMBOC"));
    bag = component<BoxingSandbag>();
    ASSERT_NE(bag, nullptr);
    app->runFor(0.5);  // the bag settles
  }
  // Where the bag shows, `down` below its top, moved across by `side` of its radius.
  eng::Vec2 onBag(float side, float down = 1.1f) {
    eng::Transform& body = find("BagBody")->transform();
    // On the bag's front in its own frame, so the point stays on it as it swings.
    const float x = side * 0.35f, r = 0.55f;
    const float z = std::abs(x) < r ? -std::sqrt(r * r - x * x) : -r;
    const eng::Vec3 at = body.transformPoint({x, -down, z});
    const eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(at);
    return {px.x, px.y};
  }
  void jab(float side) {
    const int frames = app->input().tap(onBag(side));
    app->step(frames + 1);
  }
  int punches() { return figures()["punches"].get<int>(); }

  BoxingSandbag* bag = nullptr;
};

TEST_F(BoxingSandbagTest, AJabSwingsTheBagAwayFromTheSideItLandsOnAndCountsWithSoundBuzzAndMeter) {
  struct Case {
    float side;
    const char* what;
  };
  for (const Case& c : {Case{-1, "left"}, Case{1, "right"}, Case{0, "middle"}}) {
    SCOPED_TRACE(c.what);
    play();
    const int pulses = eng::service<VibrationController>()->pulses();
    const eng::Vec3 rest = find("BagBody")->transform().position();
    jab(c.side);
    EXPECT_EQ(punches(), 1);
    EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulses, 1);
    EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
    EXPECT_EQ(bag->scrittaPugni->text, "1");
    app->runFor(0.4);
    const eng::Vec3 moved = find("BagBody")->transform().position() - rest;
    if (c.side < 0) {
      EXPECT_GT(moved.x, 0.05f) << "a blow on the left sends it right";
    } else if (c.side > 0) {
      EXPECT_LT(moved.x, -0.05f);
    } else {
      EXPECT_GT(std::abs(moved.z), 0.05f) << "a blow in the middle swings it back";
    }
    TearDown();
    SetUp();
  }
}

TEST_F(BoxingSandbagTest, ReducedMotionKeepsTheCameraStillAndThinsTheSparksToAQuarter) {
  struct Case {
    const char* setting;
    int shakes, sparks;
  };
  for (const Case& c : {Case{"off", 1, 26}, Case{"on", 0, 7}}) {
    SCOPED_TRACE(c.setting);
    play();
    ASSERT_EQ(app->runScript(std::string("setting reducedMotion ") + c.setting + "\n").exitCode, 0);
    eng::ParticleSystem* sparks = bag->particellaTransformSystem.get();
    ASSERT_NE(sparks, nullptr);
    const int frames = app->input().tap(onBag(0));
    int most = 0, shaking = 0;
    for (int i = 0; i < frames + 12; ++i) {
      app->step();
      most = std::max(most, sparks->particleCount());
      shaking = std::max(shaking, bag->shake->activeShakes());
    }
    EXPECT_EQ(punches(), 1);
    EXPECT_EQ(shaking, c.shakes);
    EXPECT_EQ(most, c.sparks);
    TearDown();
    SetUp();
  }
}

TEST_F(BoxingSandbagTest, EveryPunchFreezesTheGameForTheHitStopInRealTime) {
  play();
  jab(0);
  EXPECT_TRUE(bag->hitStopRunning());
  EXPECT_EQ(eng::Time::timeScale(), 0) << "frozen on the punch";
  app->runFor(bag->tempoHit + 0.05);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(bag->hitStopRunning());
  // Leaving in the middle of a freeze leaves the game running.
  jab(1);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  back();
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(BoxingSandbagTest, SwipesArePacedAndNeedANewPlaceWhileJabsAreNeverLimited) {
  play();
  // Across the top of the bag, which hardly moves as it swings.
  const eng::Vec2 left = onBag(-4, 0.3f), right = onBag(4, 0.3f);
  slide(left, right, 8);  // slides onto the bag moving right: one swipe punch
  EXPECT_EQ(punches(), 1);
  EXPECT_EQ(figures()["swipes"], 1);
  slide(right, left, 8);  // at once: within tempoTraColpi of the first
  EXPECT_EQ(punches(), 1);
  app->runFor(bag->tempoTraColpi + 0.1);
  slide(onBag(5, 0.3f), onBag(-5, 0.3f), 8);
  EXPECT_EQ(punches(), 2);
  EXPECT_EQ(figures()["swipes"], 2);

  // A swipe reported where the last punch was is no punch.
  app->runFor(bag->tempoTraColpi + 0.1);
  ToyFinger same;
  same.position = bag->previousToccoPosition;
  bag->ColpitoDestraSwipe(same);
  EXPECT_EQ(punches(), 2);

  for (int i = 0; i < 3; ++i) jab(static_cast<float>(i - 1));  // jabs in quick succession all land
  EXPECT_EQ(punches(), 5);
}

TEST_F(BoxingSandbagTest, TheCounterRunsOnAcrossBagsAndThePausedBagTakesNoPunch) {
  play();
  jab(0);
  jab(0);
  ASSERT_TRUE(press("Design1"));
  ASSERT_TRUE(watchVideo());
  app->runFor(0.5);
  EXPECT_EQ(figures()["design"], 1);
  EXPECT_EQ(bag->indexBox, 1);
  ASSERT_TRUE(bag->asta.get());
  jab(0);
  EXPECT_EQ(punches(), 3);
  EXPECT_EQ(bag->scrittaPugni->text, "3");

  hub()->isGamePause = true;
  jab(0);
  EXPECT_EQ(punches(), 3);
  hub()->isGamePause = false;
}

}  // namespace
}  // namespace calmora
