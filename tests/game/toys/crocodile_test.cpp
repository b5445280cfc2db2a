// The crocodile dentist played through the headless game: teeth pressed where the camera shows
// them, the crocodile turned by a drag, models chosen on the picker.
#include "engine/scene/transform.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/chance/crocodile/crocodile_controller.h"
#include "game/toys/chance/crocodile/crocodile_models.h"
#include "game/toys/chance/crocodile/model_crocodile.h"
#include "game/toys/chance/crocodile/tooth_crocodile.h"
#include "toy_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace calmora {
namespace {

// Presses teeth, the reset button and the picker on screen, then reads the tooth flags, the jaw
// angle and the figures back. One tooth of each crocodile is the snapping one; the tests ask the
// model which, because it is drawn anew for every fresh crocodile. play() must come first, as it
// finds the controller. croc() and tooth() look up the current model on each call, so they stay
// right after a reset or a pick has replaced it.
class CrocodileTest : public testing::ToyFixture {
 protected:
  void play(eng::testing::ScreenSize screen = {}) {
    start(1, screen);
    ASSERT_TRUE(open("CASAU"));
    c = component<CrocodileController>();
    ASSERT_NE(c, nullptr);
    app->step(2);
  }
  ModelCrocodile& croc() { return *c->modelCrocodiles.currentComponent<ModelCrocodile>(); }
  ToothCrocodile& tooth(int i) { return *croc().toothCrocodiles[static_cast<std::size_t>(i)].get(); }
  eng::GameObject& toothObject(int i) { return *find("Tooth" + std::to_string(i)); }
  // The wait lets the tooth finish sinking and the jaw finish snapping, so that callers read
  // positions at rest.
  void pressTooth(int i) {
    tapObject(toothObject(i));
    app->runFor(0.25);
  }
  // Brings the angle into the range around zero: an open mouth reported as 320 becomes 320 - 360 =
  // -40, while a shut one stays at 0.
  float jaw() {
    const float x = croc().Head->localEulerAngles().x;
    return x > 180 ? x - 360 : x;
  }
  int figure(const char* k) { return figures()[k].get<int>(); }

  CrocodileController* c = nullptr;
};

TEST_F(CrocodileTest, EveryToothGoesDownOnceAndOnlyTheSnappingOneShutsTheJaw) {
  play();
  const int snapper = croc().snappingTooth();
  ASSERT_GE(snapper, 0);
  int snapping = 0;
  // Adds up the flags, so a crocodile with no snapping tooth or with two would fail, which
  // snappingTooth() alone could not show.
  for (auto& t : croc().toothCrocodiles) snapping += t->isOver;
  EXPECT_EQ(snapping, 1);
  EXPECT_NEAR(jaw(), -40, 0.01f) << "the mouth starts open";
  EXPECT_EQ(find("BtnReset"), nullptr);

  int pressed = 0;
  for (int i = 0; i < crocodile_models::kTeeth; ++i) {
    if (i == snapper) continue;
    SCOPED_TRACE(i);
    // The resting height, read before the press because yDeep is an offset from it. It differs
    // from tooth to tooth, so it is taken anew in each round.
    const float y = tooth(i).crown->localPosition().y;
    pressTooth(i);
    ++pressed;
    EXPECT_TRUE(tooth(i).isDown);
    EXPECT_NEAR(tooth(i).crown->localPosition().y, y + tooth(i).yDeep, 1e-4f);
    // A second press that counted would raise the figure above the number of teeth pressed so far.
    pressTooth(i);  // the same tooth twice does nothing
    EXPECT_EQ(figure("teeth"), pressed);
    EXPECT_NEAR(jaw(), -40, 0.01f);
  }
  EXPECT_NE(find("BtnReset"), nullptr) << "only the snapping tooth is left: the reset is offered";
  EXPECT_FALSE(croc().isGameOver);

  const int pulses = eng::service<VibrationController>()->pulses();
  pressTooth(snapper);
  EXPECT_TRUE(croc().isGameOver);
  EXPECT_NEAR(jaw(), 0, 0.01f) << "the jaw snapped shut";
  EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulses, 1);
  EXPECT_EQ(figure("snaps"), 1);
}

TEST_F(CrocodileTest, AfterTheSnapNoToothMovesUntilTheResetBringsAFreshCrocodile) {
  play();
  const int snapper = croc().snappingTooth();
  // The next tooth round, wrapping from the last index to 0, so it is a valid tooth and not the
  // snapping one.
  const int other = (snapper + 1) % crocodile_models::kTeeth;
  pressTooth(snapper);
  ASSERT_TRUE(croc().isGameOver);
  EXPECT_NE(find("BtnReset"), nullptr);
  pressTooth(other);
  EXPECT_FALSE(tooth(other).isDown);
  EXPECT_EQ(figure("teeth"), 1);

  // Fresh crocodiles draw their snapping tooth anew: over a few resets it moves.
  std::vector<int> drawn;
  for (int round = 0; round < 6; ++round) {
    tapObject(*find("BtnReset"));
    app->step(2);
    EXPECT_FALSE(croc().isGameOver);
    EXPECT_EQ(find("BtnReset"), nullptr);
    EXPECT_NEAR(jaw(), -40, 0.01f);
    EXPECT_FALSE(tooth(other).isDown);
    drawn.push_back(croc().snappingTooth());
    // Ends this round's game, which brings back the reset button that the next round taps.
    pressTooth(croc().snappingTooth());
  }
  EXPECT_EQ(figure("resets"), 6);
  // Counts how often the first draw came up; 6 would mean that all six crocodiles had the same
  // snapping tooth.
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn.front()), 6);
}

TEST_F(CrocodileTest, ADragTurnsTheCrocodileAndAWideWindowKeepsTheSidewaysTurnAtNothing) {
  for (auto screen : {eng::testing::ScreenSize{1080, 2400}, eng::testing::ScreenSize{1280, 720}}) {
    SCOPED_TRACE(screen.width);
    play(screen);
    // The division is between whole numbers: 2400 / 1080 gives 2 and 720 / 1280 gives 0. The zero
    // is what cancels the sideways turn in the wide window and selects the branch below.
    EXPECT_EQ(c->ratio, screen.height / screen.width);
    const eng::Quat before = c->asseX()->rotation();
    const eng::Vec2 mid{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.8f};
    slide(mid, mid + eng::Vec2{300, 0}, 20);
    const float turned = eng::angle(before, c->asseX()->rotation());
    if (c->ratio == 0)
      EXPECT_NEAR(turned, 0, 0.01f);
    else
      EXPECT_GT(turned, 5);
    // Both screens run inside one test, so the game is taken down and set up by hand between them.
    // The last SetUp leaves a fixture for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(CrocodileTest, AModelBoughtWithAVideoTakesTheMatAndTheResetKeepsIt) {
  play();
  ASSERT_TRUE(press("Design1"));
  ASSERT_TRUE(watchVideo());
  const auto models = events("model_CASAU");
  ASSERT_FALSE(models.empty());
  // The event numbers models from one, while the design figure and idItem count from zero, so
  // Design1 is reported with a 2.
  EXPECT_EQ(std::get<std::string>(models.back().params.front().value), "CASAU_2");
  EXPECT_EQ(figures()["design"], 1);
  EXPECT_EQ(c->idItem, 1);
  app->step(2);
  // The reset is offered only after a snap or when the snapping tooth is the last one left, so the
  // game is ended first.
  pressTooth(croc().snappingTooth());
  tapObject(*find("BtnReset"));
  app->step(2);
  EXPECT_EQ(c->modelCrocodiles.index(), 1) << "the reset keeps the model";
}

}  // namespace
}  // namespace calmora
