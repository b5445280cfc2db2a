// The cup flip played through the headless game: swipes on the screen (1080 x 1920, so screen
// pixels are the swipe reader's reference pixels).
#include "engine/core/math/quat.h"
#include "engine/render/components/text_mesh.h"
#include "game/toys/throwing/flip_cup/flip_cup.h"
#include "toy_fixture.h"

#include <string>

namespace calmora {
namespace {

class FlipCupTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("FLIPCUP"));
    cup = eng::World::current()->findObjectsOfType<FlipCup>().front();
  }
  // An upward swipe of `length` pixels from the middle of the screen (clear of the banner).
  void flick(float length, float dx = 0) { slide({540, 900}, {540 + dx, 900 + length}, 8); }
  long long tosses() { return figures()["tosses"].get<long long>(); }
  long long flips() { return figures()["flips"].get<long long>(); }
  // Cups standing or lying on the table top (others wait out of sight).
  int cupsOnTable() {
    int n = 0;
    for (auto* body : eng::World::current()->findObjectsOfType<FlipCupKnock>())
      if (body->transform().position().y > -1) ++n;
    return n;
  }
  std::string shownScore() { return cup->showPoint->text; }

  FlipCup* cup = nullptr;
};

TEST_F(FlipCupTest, TossesOnlyOnALongEnoughUpwardSwipeAfterTheFourSecondCoolDown) {
  play();
  ASSERT_NE(find("SwipeHint"), nullptr) << "the hint shows at the start";
  flick(300);
  EXPECT_EQ(tosses(), 0) << "the first toss waits 4 s from the start";
  EXPECT_EQ(find("SwipeHint"), nullptr) << "any release hides the hint";
  app->runFor(4);
  flick(-300);
  flick(100);
  EXPECT_EQ(tosses(), 0) << "a downward swipe and one of 100 do nothing";
  flick(101);
  EXPECT_EQ(tosses(), 1);
  app->runFor(3);
  flick(300);
  EXPECT_EQ(tosses(), 1) << "3 s after a toss is still inside the cool-down";
  // A press made inside the cool-down and lifted after it does not toss with a stale start.
  app->input().touchDown(0, {540, 900});
  app->runFor(1.5);
  app->input().touchMove(0, {540, 1300});
  app->step(2);
  app->input().touchUp(0);
  app->step(2);
  EXPECT_EQ(tosses(), 1);
  flick(300);
  EXPECT_EQ(tosses(), 2);
}

TEST_F(FlipCupTest, ACupLandingUpsideDownScoresTwoSecondsLaterAndTheOldCupGoes) {
  play();
  app->runFor(4.1);
  flick(270);  // half a turn in the air
  EXPECT_EQ(cupsOnTable(), 1);
  app->runFor(1.9);
  EXPECT_EQ(flips(), 0) << "the result waits 2 s";
  app->runFor(0.2);
  EXPECT_EQ(flips(), 1);
  EXPECT_EQ(shownScore(), "1");
  EXPECT_EQ(cupsOnTable(), 2) << "the next cup stands ready beside the landed one";
  app->runFor(1.1);
  EXPECT_EQ(cupsOnTable(), 1) << "the tossed cup is gone 3 s after the toss";
  EXPECT_EQ(cup->balls.size(), 1u) << "the list keeps only cups still there";

  // Too short a swipe: the cup lands on its side and scores nothing.
  app->runFor(1);
  flick(160);
  app->runFor(2.2);
  EXPECT_EQ(tosses(), 2);
  EXPECT_EQ(flips(), 1);
}

TEST_F(FlipCupTest, UpsideDownAcceptsBothSignsOfTheRotation) {
  struct Case {
    eng::Quat q;
    bool scores;
  };
  const Case cases[] = {
      {eng::Quat::angleAxis(180, {1, 0, 0}), true},
      {{-1, 0, 0, 0}, true},  // the same turn written the other way
      {eng::Quat::angleAxis(175, {1, 0, 0}), true},
      {eng::Quat::angleAxis(160, {1, 0, 0}), false},
      {eng::Quat::angleAxis(90, {1, 0, 0}), false},  // on its side
      {eng::Quat::identity(), false},                // upright
  };
  for (const Case& c : cases) EXPECT_EQ(FlipCup::upsideDown(c.q), c.scores) << c.q.x << " " << c.q.w;
}

}  // namespace
}  // namespace calmora
