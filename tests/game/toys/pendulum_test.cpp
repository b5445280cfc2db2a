// The pendulum played through the headless game: the swing round its rest angle, one tick at
// each end, the click every half minute, and a pause that holds it where it was.
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/audio/audio_controller.h"
#include "game/toys/calm/pendulum/pendulum_bombongtientri.h"
#include "tests/game/toys/toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

class PendulumTest : public testing::ToyFixture {
 protected:
  void openPendulum() {
    start();
    ASSERT_NE(open("PENDULUM"), nullptr);
    pendulum = app->world().findObjectOfType<PendulumBOMBONGTIENTRI>();
    ASSERT_NE(pendulum, nullptr);
  }
  // The arm's signed turn from straight down, in degrees.
  float angle() const {
    float z = pendulum->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  long long figure(const char* name) { return figures().value(name, -1LL); }

  PendulumBOMBONGTIENTRI* pendulum = nullptr;
};

TEST_F(PendulumTest, SwingsRoundItsRestAngleAndTicksOncePerSwingEnd) {
  openPendulum();
  ASSERT_FALSE(HasFatalFailure());
  app->step(2);
  float lo = 0, hi = 0;
  const long long ticks = figure("ticks");
  const int played = eng::service<AudioController>()->effectsPlayed;
  // Ten seconds: 2.4 radians a second is 3.8 half swings, so a tick at each of about 7.6 ends.
  for (int i = 0; i < 600; ++i) {
    app->step();
    const float expected = std::sin(static_cast<float>(pendulum->clock()) * pendulum->velocita) * pendulum->angolo;
    ASSERT_NEAR(angle(), expected, 0.05f) << i;
    lo = std::min(lo, angle());
    hi = std::max(hi, angle());
  }
  EXPECT_NEAR(lo, -pendulum->angolo, 0.3f);
  EXPECT_NEAR(hi, pendulum->angolo, 0.3f);
  const double ends = 10 * pendulum->velocita / 3.14159265;
  EXPECT_NEAR(static_cast<double>(figure("ticks") - ticks), ends, 1.0);
  EXPECT_GE(eng::service<AudioController>()->effectsPlayed - played, figure("ticks") - ticks);
}

TEST_F(PendulumTest, ClicksEveryThirtySecondsOfPlay) {
  openPendulum();
  ASSERT_FALSE(HasFatalFailure());
  auto until = [this](double t) { return app->runUntil([this, t] { return pendulum->clock() >= t; }, 60 * 40); };
  ASSERT_TRUE(until(29.5));
  EXPECT_EQ(figure("clicks"), 0);
  ASSERT_TRUE(until(30.5));
  EXPECT_EQ(figure("clicks"), 1);
  ASSERT_TRUE(until(60.5));
  EXPECT_EQ(figure("clicks"), 2);
}

TEST_F(PendulumTest, APauseHoldsTheSwingAndItGoesOnFromThere) {
  openPendulum();
  ASSERT_FALSE(HasFatalFailure());
  app->step(20);
  hub()->isGamePause = true;
  app->step();
  const float held = angle();
  const long long ticks = figure("ticks"), clicks = figure("clicks");
  app->runFor(40);
  EXPECT_EQ(angle(), held);
  EXPECT_EQ(figure("ticks"), ticks);
  EXPECT_EQ(figure("clicks"), clicks);
  hub()->isGamePause = false;
  app->step();
  // One frame's step away, not a jump to where the clock would have swung it.
  EXPECT_NEAR(angle(), held, pendulum->angolo * pendulum->velocita * eng::Time::deltaTime() * 1.1f);
}

}  // namespace
}  // namespace calmora
