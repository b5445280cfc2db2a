// The chopping board played through the screen: taps chop one slice each and step the camera,
// quick taps inside a chop do nothing, the end piece is never cut, a finished vegetable scores
// and a fresh one slides on; a kind chosen through the picker replaces the vegetable without
// scoring, and not while one is changing; the shake scatters the cut slices.
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/food/carrot/carota.h"
#include "game/toys/food/carrot/carota_pezzi.h"
#include "tests/game/toys/toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

class CarrotTest : public testing::ToyFixture {
 protected:
  void openBoard() {
    start();
    ASSERT_NE(open("CHATCU"), nullptr);
    board = component<Carota>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(ready());
  }
  // Runs until the vegetable on the board can be chopped.
  bool ready() {
    return app->runUntil([this] { return board->canSlice && !board->isReset && board->scriptCarota; }, 200);
  }
  void chop() { tapObject(*find("ChopArea")); }
  int fig(const char* name) { return static_cast<int>(figures().value(name, 0LL)); }
  eng::Rigidbody* slice(int i) { return board->scriptCarota->pezziCarota[static_cast<size_t>(i)].get(); }
  float cameraZ() { return board->telecamera->position().z; }

  Carota* board = nullptr;
};

TEST_F(CarrotTest, EachTapChopsOneSliceAndStepsTheCameraAlongTheCarrot) {
  openBoard();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(board->sliceCount(), 8);
  EXPECT_FLOAT_EQ(board->posZ, 0.8f);
  const float startZ = cameraZ();
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(slice(i)->isKinematic()) << i;

  chop();
  EXPECT_EQ(fig("chops"), 1);
  EXPECT_FALSE(slice(0)->isKinematic());
  EXPECT_TRUE(slice(1)->isKinematic());
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
  // A second tap within the chop's 0.1 s is ignored.
  ASSERT_TRUE(board->isSlicing);
  board->Affetta();
  EXPECT_EQ(board->tagli, 1);
  app->runFor(0.4);
  EXPECT_NEAR(cameraZ(), startZ + 0.8f, 1e-3);

  // Chopped as fast as it allows, the camera still lands one whole step per slice.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(app->runUntil([this] { return !board->isSlicing; }, 30));
    board->Affetta();
  }
  app->runFor(0.5);
  EXPECT_EQ(board->tagli, 5);
  EXPECT_NEAR(cameraZ(), startZ + 5 * 0.8f, 1e-3);
}

TEST_F(CarrotTest, TheEndPieceIsNeverCutAndAFinishedCarrotScoresAndSlidesAway) {
  openBoard();
  ASSERT_FALSE(HasFatalFailure());
  const float startZ = cameraZ();
  CarotaPezzi* slices = board->scriptCarota.get();
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(app->runUntil([this] { return !board->isSlicing; }, 30));
    board->Affetta();
  }
  EXPECT_EQ(board->punti, 1);
  EXPECT_EQ(fig("vegetables"), 1);
  EXPECT_TRUE(board->isReset);
  // Taps in the change's first 0.2 s, while the end piece still lies there, cut nothing.
  for (int i = 0; i < 3; ++i) {
    app->step(3);
    board->Affetta();
  }
  EXPECT_EQ(fig("chops"), 7);
  EXPECT_TRUE(slices->pezziCarota.back()->isKinematic());
  EXPECT_EQ(board->punti, 1);

  ASSERT_TRUE(ready());
  // A whole carrot again, every slice back in place.
  EXPECT_EQ(board->tagli, 0);
  ASSERT_EQ(board->sliceCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(slice(i)->isKinematic()) << i;
  EXPECT_NEAR(slice(0)->transform().position().y, slice(3)->transform().position().y, 0.3f);
  EXPECT_NEAR(cameraZ(), startZ, 1e-3);
  chop();
  EXPECT_EQ(fig("chops"), 8);
}

TEST_F(CarrotTest, AKindFromThePickerReplacesTheVegetableWithoutScoringButNotDuringAChange) {
  openBoard();
  ASSERT_FALSE(HasFatalFailure());
  chop();
  ASSERT_TRUE(press("Design1"));
  ASSERT_TRUE(watchVideo());
  ASSERT_TRUE(board->isReset);
  // Another kind pressed while the cucumber is coming is ignored.
  ASSERT_TRUE(press("Design0"));
  EXPECT_EQ(board->idCut, 1);
  ASSERT_TRUE(ready());
  EXPECT_EQ(board->idCut, 1);
  EXPECT_EQ(board->sliceCount(), 5);
  EXPECT_FLOAT_EQ(board->posZ, 1.3f);
  EXPECT_EQ(board->punti, 0);
  EXPECT_EQ(fig("design"), 1);
  EXPECT_EQ(events("model_CHATCU").size(), 1u);
}

TEST_F(CarrotTest, TheShakeScattersOnlyTheCutSlices) {
  openBoard();
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(app->runUntil([this] { return !board->isSlicing; }, 30));
    board->Affetta();
  }
  app->runFor(2);  // the two slices come to rest
  const eng::Vec3 still = slice(2)->transform().position();
  ASSERT_TRUE(press("BtnShake"));
  app->step();
  EXPECT_GT(slice(0)->velocity().length() + slice(1)->velocity().length(), 1);
  EXPECT_EQ(slice(2)->transform().position(), still);
  EXPECT_EQ(fig("shakes"), 1);
}

}  // namespace
}  // namespace calmora
