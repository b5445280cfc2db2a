// The hydraulic press played through the headless game: the press button held and let go where
// the camera shows it, items chosen in the picker.
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/common/fragment_ledger.h"
#include "game/toys/common/mesh_destroy.h"
#include "game/toys/destruction/compressor/compressor_controller.h"
#include "game/toys/destruction/compressor/item_compressor.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

// Holds and releases the press button by touch, then reads the plate height, the current item and
// its pieces to check how each kind of item gives way. Every test starts with play(), which finds
// the controller the other helpers use. hold() leaves finger 0 down, so the press keeps working
// through the frames that follow until letGo() lifts it. pieces() looks the item up afresh on each
// call, so the same call gives the whole item before a burst and its fragments afterwards.
class CompressorTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("MAYEP"));
    c = component<CompressorController>();
    ASSERT_NE(c, nullptr);
    app->step(2);
  }
  void hold() {
    app->input().touchDown(0, onScreen(*find("BtnCompre")));
    app->step(2);
  }
  void letGo() {
    app->input().touchUp(0);
    app->step(2);
  }
  // Copes with designs that are given at once and with those that put up a video first, so a test
  // need not know which kind it picks.
  void choose(int id) {
    ASSERT_TRUE(press("Design" + std::to_string(id)));
    if (videoOnScreen()) {
      ASSERT_TRUE(watchVideo());
    }
    app->step(3);
  }
  float plateY() { return c->epTran->transform().position().y; }
  // An unbroken crate counts as one piece, so a size of 1 means whole and 2 or more means burst.
  // With no item the list is empty.
  std::vector<MeshDestroy*> pieces() {
    if (!c->item()) return {};
    return c->item()->gameObject().getComponentsInChildren<MeshDestroy>();
  }

  CompressorController* c = nullptr;
};

TEST_F(CompressorTest, ThePlateStopsOnTheCrateShakesAndBuzzesThenTheCrateBurstsIntoItsOwnFragments) {
  play();
  const float top = plateY();
  // Taken before the burst, because afterwards pieces() returns the fragments that are to be
  // compared with it.
  const auto material = pieces().front()->getComponent<eng::MeshRenderer>()->sharedMaterial();
  hold();
  ASSERT_TRUE(app->runUntil([&] { return c->isStop; }, 300)) << "the plate reaches the crate";
  const float stopped = plateY();
  EXPECT_LT(stopped, top);
  const int pulses = eng::service<VibrationController>()->pulses();
  app->runFor(0.3);
  EXPECT_NEAR(plateY(), stopped, 1e-3f) << "the plate stands on the giving item";
  // One pulse per 0.1 s makes about three in 0.3 s; where the window starts between two pulses can
  // shift that by one, hence 2 to 4.
  EXPECT_GE(eng::service<VibrationController>()->pulses() - pulses, 2);
  EXPECT_LE(eng::service<VibrationController>()->pulses() - pulses, 4) << "at most every 0.1 s";
  // Brings the time since the stop to 0.9 s, by which the build-up must have ended in the burst
  // and freed the plate.
  app->runFor(0.6);
  EXPECT_FALSE(c->isStop);
  EXPECT_TRUE(c->item()->isBoom);
  EXPECT_EQ(figures()["bursts"], 1);
  const auto frags = pieces();
  ASSERT_GE(frags.size(), 2u);
  for (MeshDestroy* f : frags) {
    EXPECT_TRUE(f->getComponent<eng::MeshCollider>()->convex());
    EXPECT_FALSE(f->getComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_EQ(f->getComponent<eng::MeshRenderer>()->sharedMaterial(), material) << "the crate's own material";
    EXPECT_EQ(f->CutCascades, 3) << "each can break again";
  }
  app->runFor(1);
  EXPECT_LT(plateY(), stopped - 0.3f) << "the plate goes on down";
  letGo();
  // Read after the release has been processed, so the second that follows is all upward travel: 1
  // s at 0.5 a second gives 0.5.
  const float low = plateY();
  app->runFor(1);
  EXPECT_NEAR(plateY() - low, 0.5f, 0.05f) << "up at 0.5 a second";
}

TEST_F(CompressorTest, LettingGoDuringTheBuildUpLeavesTheItemWholeAndTheNextPressGivesWayAgain) {
  play();
  hold();
  ASSERT_TRUE(app->runUntil([&] { return c->isStop; }, 300));
  app->runFor(0.3);
  letGo();
  // With the 0.3 s held before, this reaches the 0.9 s by which a held crate has burst, so a
  // build-up that ran on after the release would show here.
  app->runFor(0.6);
  EXPECT_FALSE(c->item()->isBoom);
  EXPECT_EQ(pieces().size(), 1u) << "whole";
  // Gives the plate time to rise clear, so the next press has to come down onto the crate and go
  // through a build-up of its own.
  app->runFor(1.5);
  hold();
  ASSERT_TRUE(app->runUntil([&] { return c->item()->isBoom; }, 400));
  EXPECT_GE(pieces().size(), 2u);
  letGo();
}

TEST_F(CompressorTest, TheBallSquashesToSixtyPercentAndSpringsBackOnRelease) {
  play();
  choose(1);
  ItemCompressor* ball = c->item();
  ASSERT_TRUE(ball && ball->isScaleY);
  hold();
  // Waits on the ball's own touch, since isStop never turns true for an item that squashes.
  ASSERT_TRUE(app->runUntil([&] { return ball->touched(); }, 300));
  app->runFor(0.4);
  EXPECT_NEAR(ball->transform().localScale().y, 0.6f, 0.02f);
  EXPECT_FALSE(c->isStop) << "a squashing item never stops the plate";
  // Held on and on, the hiss keeps the meter from draining.
  auto* meter = eng::service<CanvasProcessRelax>();
  app->runFor(1.5);
  EXPECT_TRUE(meter->isReduced);
  EXPECT_GT(meter->timeReduced, 0.9f);
  letGo();
  app->runFor(0.15);
  EXPECT_NEAR(ball->transform().localScale().y, 1, 0.02f);
  app->runFor(0.5);
  // The release is 0.65 s back by now, time enough for a hold that stood above 0.9 and is no
  // longer renewed to run below 0.5.
  EXPECT_LT(meter->timeReduced, 0.5f) << "let go, the hold runs out";
}

TEST_F(CompressorTest, TheTowerDropsThreeBlocksFirstAndTheRestAfterASecondBuildUp) {
  play();
  choose(2);
  ItemCompressor* tower = c->item();
  ASSERT_TRUE(tower && tower->countDrop == 1);
  // Counts the blocks physics has taken over: a block still held in the tower is kinematic, a
  // dropped one is not.
  auto loose = [&] {
    int n = 0;
    for (const auto& b : tower->bodyRigids) n += !b->isKinematic();
    return n;
  };
  hold();
  ASSERT_TRUE(app->runUntil([&] { return c->isStop; }, 300));
  // Each 0.75 s wait covers one build-up. After the first, three blocks are loose and isBoom is
  // still false; it turns true only when the rest go.
  app->runFor(0.75);
  EXPECT_EQ(loose(), 3);
  EXPECT_FALSE(tower->isBoom);
  app->runFor(0.75);
  EXPECT_TRUE(tower->isBoom);
  EXPECT_EQ(loose(), static_cast<int>(tower->bodyRigids.size()));
  letGo();
}

TEST_F(CompressorTest, TheVaseBreaksTwiceTheLowPlateKeepsTheItemAndFragmentsStayWithinTheirBound) {
  play();
  choose(3);
  auto* ledger = component<FragmentLedger>();
  ASSERT_NE(ledger, nullptr);
  hold();
  ASSERT_TRUE(app->runUntil([&] { return c->item()->isBoom; }, 400));
  app->runFor(0.2);
  EXPECT_GT(pieces().size(), 4u) << "the first break's fragments were broken again";
  // The ledger must know each fragment on the item, including those from the second break, or its
  // bound would miss some.
  EXPECT_EQ(ledger->count(), static_cast<int>(pieces().size()));
  // Low: the picker and the reset button change nothing.
  app->runFor(1);
  ASSERT_LT(c->plateBottom(), 1.35f);
  // The index alone would not reveal a reset that loaded the same vase again; the isBoom check
  // below does, since a fresh vase would not be broken.
  const int shown = c->itemCompressors.index();
  EXPECT_FALSE(c->CanChoose(0));
  c->InitGame();
  EXPECT_EQ(c->itemCompressors.index(), shown);
  EXPECT_TRUE(c->item()->isBoom);
  letGo();

  // However often an item is broken again, no more than the bound stay.
  ledger->maxFragments = 12;
  // The loop walks the list pieces() returned before the first cut, so fragments made along the
  // way are not cut again in this pass.
  for (MeshDestroy* m : pieces()) m->DestroyMesh();
  // Surplus fragments fade out before they are gone, so the count is taken only once a full fade
  // has passed.
  app->runFor(ledger->fadeSeconds + 0.1);
  EXPECT_LE(static_cast<int>(pieces().size()), 12);
  EXPECT_LE(ledger->count(), 12);
}

}  // namespace
}  // namespace calmora
