// The bouncing balls played through the headless game: tilt rolls them (a flat phone does
// not), a shake scatters them with one buzz per shaking frame, impacts click louder the harder
// they hit, a wall buzzes even when the touch is too soft to hear, and a finger carries a ball.
#include "engine/audio/components/audio_source.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/app/play/toy_session.h"
#include "game/audio/vibration_controller.h"
#include "toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

class BounceBallsTest : public testing::ToyFixture {
 protected:
  void openBalls() {
    start();
    ASSERT_NE(open("BOUNCEBALLS"), nullptr);
    foldBanner();
    app->step(60);  // the poured balls settle
  }
  eng::Rigidbody2D* ball(int i) {
    eng::GameObject* o = find("Ball" + std::to_string(i));
    return o ? o->getComponent<eng::Rigidbody2D>() : nullptr;
  }
  float meanX() {
    float sum = 0;
    for (int i = 0; i < 10; ++i) sum += ball(i)->position().x;
    return sum / 10;
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  int pulses() { return eng::service<VibrationController>()->pulses(); }
  // The loudest voice of the toy that is playing now.
  float loudestVoice() {
    float v = 0;
    for (auto& voice : toy()->getComponentInChildren<ToySession>()->voices)
      if (voice && voice->isPlaying()) v = std::max(v, voice->volume);
    return v;
  }
};

TEST_F(BounceBallsTest, TiltRollsTheBallsAndALevelPhoneLeavesThemBe) {
  openBalls();
  ASSERT_FALSE(HasFatalFailure());
  input().setAcceleration({0.02f, 0.05f, -1});  // lying flat
  for (int i = 0; i < 10; ++i) ball(i)->setVelocity({});
  app->step(5);
  const float flat = meanX();
  app->step(60);
  EXPECT_NEAR(meanX(), flat, 0.05f);
  const long long wallHits = figures()["wallHits"];
  input().setAcceleration({0.7f, -0.7f, 0});
  app->step(90);
  EXPECT_GT(meanX(), flat + 0.5f);
  EXPECT_GT(figures()["wallHits"], wallHits);
  EXPECT_GT(figures()["clicks"], 0);
}

TEST_F(BounceBallsTest, AShakeScattersTheBallsAndBuzzesWhileItLasts) {
  openBalls();
  ASSERT_FALSE(HasFatalFailure());
  float still = 0;
  for (int i = 0; i < 10; ++i) still += ball(i)->velocity().length();
  const int before = pulses();
  input().shake(0.3);
  app->step(3);
  float moving = 0;
  for (int i = 0; i < 10; ++i) moving += ball(i)->velocity().length();
  EXPECT_GT(moving, still + 10);
  app->step(30);
  // At least one buzz per detected shaking frame, and none once the phone is still again.
  EXPECT_GE(pulses() - before, 3);
  const int after = pulses();
  for (int i = 0; i < 10; ++i) ball(i)->setVelocity({}), ball(i)->sleep();
  input().setAcceleration({0.02f, 0.05f, -1});
  app->step(60);
  EXPECT_EQ(pulses(), after);
}

TEST_F(BounceBallsTest, ImpactsSoundByTheirSpeedAndAWallBuzzesEvenWhenSilent) {
  openBalls();
  ASSERT_FALSE(HasFatalFailure());
  input().setAcceleration({0.02f, 0.05f, -1});  // no tilt: only the thrown ball moves
  // A small ball a little way from the left wall, thrown at it at each speed.
  eng::Rigidbody2D* b = ball(0);
  const float wallX = find("WallLeft")->transform().position().x + 0.16f;
  const struct {
    float speed;
    bool sounds;
    float volume;
  } cases[] = {{0.4f, false, 0}, {2.5f, true, 0.5f}, {7.0f, true, 1.0f}};
  for (int i = 1; i < 10; ++i) ball(i)->gameObject().setActive(false);  // only the thrown ball sounds
  for (const auto& c : cases) {
    app->step(10);
    b->setPosition({wallX + 0.36f + 0.05f, 0.5f});
    b->setVelocity({-c.speed, 0});
    b->setAngularVelocity(0);
    const long long clicks = figures()["clicks"];
    const int buzz = pulses();
    ASSERT_TRUE(app->runUntil([&] { return pulses() > buzz; }, 60)) << c.speed;
    EXPECT_EQ(figures()["clicks"] > clicks, c.sounds) << c.speed;
    if (c.sounds) {
      EXPECT_NEAR(loudestVoice(), c.volume, 0.05f) << c.speed;
    }
  }
}

TEST_F(BounceBallsTest, AFingerCarriesABall) {
  openBalls();
  ASSERT_FALSE(HasFatalFailure());
  eng::GameObject* o = find("Ball3");
  ASSERT_NE(o, nullptr);
  const eng::Vec2 from = onScreen(*o);
  const eng::Vec3 was = o->transform().position();
  input().touchDown(0, from);
  app->step(2);
  input().touchMove(0, from + eng::Vec2{0, 250});
  app->step(40);
  const float lifted = o->transform().position().y;
  EXPECT_GT(lifted, was.y + 1.0f);
  input().touchUp(0);
  app->step(60);
  EXPECT_LT(o->transform().position().y, lifted - 0.2f);  // let go, it drops onto the others
}

}  // namespace
}  // namespace calmora
