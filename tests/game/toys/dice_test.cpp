// The dice played through the headless game: the phone shaken through the simulated
// accelerometer, the tray tapped where the camera shows it, models chosen on the picker.
#include "engine/physics3d/physics.h"
#include "engine/scene/transform.h"
#include "game/audio/vibration_controller.h"
#include "game/input/shake_trigger.h"
#include "game/toys/chance/dice/dice.h"
#include "game/toys/chance/dice/xucxac.h"
#include "toy_fixture.h"

#include <string>

namespace calmora {
namespace {

class DiceTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("XUCXAC"));
    x = component<Xucxac>();
    ASSERT_NE(x, nullptr);
    app->step(30);  // the pair settles where it was laid
  }
  Dice& die(int k) { return *x->diceScripts[static_cast<std::size_t>(k)].get(); }
  bool shakeOn() { return x->shakeTrigger->enabled(); }
  float sumScale() { return x->scrittaPunti->transform().localScale().x; }
  // Shakes the phone and waits until the throw has been judged.
  bool roll() {
    const int before = x->rolls;
    app->input().shake(0.4);
    return app->runUntil([&] { return x->rolls > before; }, 900);
  }

  Xucxac* x = nullptr;
};

TEST_F(DiceTest, TheFaceReadIsTheOneWhoseMarkerIsHighest) {
  play();
  struct Case {
    eng::Vec3 euler;
    int face;
  } cases[] = {{{0, 0, 0}, 1}, {{-90, 0, 0}, 2}, {{0, 0, 90}, 3}, {{0, 0, -90}, 4}, {{90, 0, 0}, 5},
               {{180, 0, 0}, 6}, {{0, 37, 0}, 1}, {{180, 80, 0}, 6}};
  Dice& d = die(0);
  d.rigid->setKinematic(true);
  for (const Case& c : cases) {
    d.transform().setRotation(eng::Quat::euler(c.euler.x, c.euler.y, c.euler.z));
    EXPECT_EQ(d.face(), c.face) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
  }
  d.transform().setPosition({0, -30, 0});
  EXPECT_EQ(d.face(), 0) << "a die fallen out of the world counts nothing";
}

TEST_F(DiceTest, AShakeThrowsThePairAndTheSumOfTheirTopFacesShowsOnceBothRest) {
  play();
  EXPECT_EQ(eng::Physics::gravity().y, Xucxac::kGravityY);
  const int pulses = eng::service<VibrationController>()->pulses();
  app->input().shake(0.4);
  app->step(5);
  EXPECT_GT(figures()["shakes"].get<int>(), 0);
  EXPECT_GT(die(0).rigid->velocity().length(), 1) << "the shake throws the dice";
  ASSERT_TRUE(app->runUntil([&] { return x->isChecking; }, 120)) << "the shaking ended";
  EXPECT_FALSE(shakeOn());
  ASSERT_TRUE(app->runUntil([&] { return x->rolls == 1; }, 900));
  EXPECT_TRUE(die(0).atRest() && die(1).atRest());
  EXPECT_EQ(x->lastSum(), die(0).face() + die(1).face());
  EXPECT_EQ(x->scrittaPunti->text, std::to_string(x->lastSum()));
  EXPECT_EQ(x->scrittaLoss->text, "ROLLS: 1");
  EXPECT_GT(figures()["rattles"].get<int>(), 0) << "the dice knocked on the tray";
  EXPECT_GT(eng::service<VibrationController>()->pulses(), pulses);
  app->runFor(Xucxac::kPopSeconds + 0.05);
  EXPECT_FLOAT_EQ(sumScale(), 1) << "the sum has popped up";

  // While the throw is judged the detector is off: a shake does nothing.
  const int shakes = figures()["shakes"].get<int>();
  app->input().shake(0.3);
  app->runFor(0.3);
  EXPECT_EQ(figures()["shakes"].get<int>(), shakes);
  EXPECT_EQ(x->rolls, 1);

  app->runFor(Xucxac::kShowSeconds + Xucxac::kPopSeconds + 0.1);
  EXPECT_FALSE(x->isChecking);
  EXPECT_TRUE(shakeOn());
  EXPECT_FLOAT_EQ(sumScale(), 0);

  tapObject(*find("TrayFelt"));  // a tap in the tray throws by hand
  ASSERT_TRUE(app->runUntil([&] { return x->rolls == 2; }, 900));
  EXPECT_EQ(x->scrittaLoss->text, "ROLLS: 2");
}

TEST_F(DiceTest, TwoSixesShowTwelveAndTheRollsCountOnAcrossAModelChange) {
  play();
  ASSERT_TRUE(roll());
  app->runUntil([&] { return shakeOn(); }, 200);
  ASSERT_TRUE(press("Design2"));
  ASSERT_TRUE(watchVideo());
  const auto models = events("model_XUCXAC");
  ASSERT_FALSE(models.empty());
  EXPECT_EQ(std::get<std::string>(models.back().params.front().value), "XUCXAC_3");
  EXPECT_EQ(figures()["design"], 2);
  app->step(2);
  ASSERT_NE(find("DicePair"), nullptr);
  EXPECT_TRUE(die(0).transform().isChildOf(find("DicePair")->transform())) << "the new pair is the one judged";
  EXPECT_EQ(eng::Physics::gravity().y, Xucxac::kGravityY);

  // Both dice laid six up; the space key judges them as the end of a shake does.
  app->runFor(1);
  for (int k = 0; k < 2; ++k) {
    die(k).rigid->setVelocity({});
    die(k).rigid->setAngularVelocity({});
    die(k).transform().setRotation(eng::Quat::euler(180, 0, 0));
  }
  app->input().key(eng::KeyCode::Space);
  ASSERT_TRUE(app->runUntil([&] { return x->rolls == 2; }, 600));
  EXPECT_EQ(x->lastSum(), 12);
  EXPECT_EQ(x->scrittaPunti->text, "12");
  EXPECT_EQ(x->scrittaLoss->text, "ROLLS: 2");
}

}  // namespace
}  // namespace calmora
