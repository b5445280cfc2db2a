// The slicing board played through the headless game: a finger held anywhere over the board
// drives the knife, lifting it lets the knife go back up.
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/food/slice/slice_controller.h"
#include "game/toys/food/slice/slice_item.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

// Holds one finger at the centre of the screen, lets frames pass and reads the state of the
// board's current food. play() must come first, since the other helpers go through the controller
// it finds. The tests then check one stroke stage by stage: the depth grows to 100, the slice
// falls, the knife rests and rises, and the row moves up. They also cover a stroke broken off, a
// food cut to its end, a paused board and an empty menu.
class SliceTest : public testing::ToyFixture {
 protected:
  void play() {
    start();
    ASSERT_TRUE(open("SLICE"));
    c = component<SliceController>();
    ASSERT_NE(c, nullptr);
    // isGameComplete is also set while a food is still arriving, so a food that merely exists is
    // not yet ready to cut.
    ASSERT_TRUE(app->runUntil([&] { return item() && !item()->isGameComplete; }, 120)) << "the food arrives";
  }
  // Looks the food up afresh on each call, so after a change of food it returns the new one; tests
  // that need the old one keep their own pointer.
  SliceItem* item() { return c->itemCut ? c->itemCut->getComponent<SliceItem>() : nullptr; }
  void down() { app->input().touchDown(0, app->pixels(0.5f, 0.5f)); }
  void up() { app->input().touchUp(0); }
  eng::Rigidbody* slice(int i) { return item()->skinnedMeshRenderers[static_cast<size_t>(i)]->getComponent<eng::Rigidbody>(); }
  float knifeY() { return c->knife->position().y; }

  SliceController* c = nullptr;
};

TEST_F(SliceTest, AHeldStrokeCutsTheSliceThroughItFallsAndTheFoodSlidesOnByOne) {
  play();
  SliceItem* s = item();
  const float rowZ = s->slicingItem->localPosition().z;
  down();
  app->runFor(0.3);
  EXPECT_TRUE(s->isCut);
  EXPECT_GT(s->depth(), 30);
  EXPECT_LT(knifeY(), c->knifeStart->position().y - 0.1f) << "the knife comes down";
  EXPECT_GT(s->skinnedMeshRenderers[0]->mesh().blendShapeWeight(0), 0) << "the slice opens";
  app->runFor(0.3);
  EXPECT_FLOAT_EQ(s->depth(), 100);
  // A slice on the row is kinematic; cut through, it is handed to physics, so both the kinematic
  // flag and gravity have to change.
  EXPECT_FALSE(slice(0)->isKinematic()) << "it fell before the knife is down";
  EXPECT_TRUE(slice(0)->useGravity());
  EXPECT_TRUE(slice(1)->isKinematic()) << "the next slice stays on the row";
  EXPECT_EQ(figures()["slices"], 1);
  app->runFor(0.35);
  EXPECT_TRUE(s->isWaiting) << "the knife is down";
  up();  // letting go now does not stop the knife's rest and return
  // This 2.9 s wait has to outlast the knife's rest, its return and the row's move, as the checks
  // below expect the board ready for slice 1.
  app->runFor(0.3 + 2 + 0.5 + 0.1);
  EXPECT_EQ(s->indexCut, 1);
  EXPECT_FALSE(s->isCut);
  EXPECT_NEAR(s->slicingItem->localPosition().z, rowZ - s->posZAdd, 1e-3f);
  EXPECT_NEAR(knifeY(), c->knifeStart->position().y, 1e-3f);
  EXPECT_FLOAT_EQ(s->depth(), 0);
}

TEST_F(SliceTest, ALiftedFingerStopsTheKnifeAndTheNextPressCarriesOnTheSameSlice) {
  play();
  SliceItem* s = item();
  down();
  app->runFor(0.2);
  up();
  // Gives the board frames to take in the release before the depth is read.
  app->step(2);
  const float reached = s->depth();
  EXPECT_GT(reached, 10);
  EXPECT_LT(reached, 100);
  EXPECT_FALSE(s->isCut);
  EXPECT_FALSE(s->cutSounding());
  app->runFor(0.6);
  EXPECT_NEAR(knifeY(), c->knifeStart->position().y, 1e-3f) << "back to the top in cutTime";
  EXPECT_FLOAT_EQ(s->depth(), reached);
  down();
  app->runFor(0.1);
  // The depth keeps the furthest point reached. The first press lasted 0.2 s and this one has
  // lasted 0.1 s, so it has not caught up yet.
  EXPECT_FLOAT_EQ(s->depth(), reached) << "the driver starts again at 0, below the depth";
  app->runFor(0.5);
  EXPECT_FLOAT_EQ(s->depth(), 100);
  EXPECT_EQ(s->indexCut, 0) << "the same slice";
  up();
}

TEST_F(SliceTest, AFoodOfNSlicesIsDoneAfterNMinusOneCutsAndTheNextArrivesCounted) {
  play();
  SliceItem* s = item();
  const int n = static_cast<int>(s->skinnedMeshRenderers.size());
  const float meter = eng::service<CanvasProcessRelax>()->value();
  // The last slice is never cut: a food of 5 slices takes 4 strokes.
  for (int cut = 0; cut < n - 1; ++cut) {
    down();
    app->runFor(1.0);
    up();
    app->step(1);
    if (cut == 0) {
      // Releases while the knife rests or rises do nothing.
      down();
      app->step(1);
      up();
      app->runFor(0.2);
      EXPECT_TRUE(s->isWaiting);
    }
    // Ready for the next slice, or, after the last cut, finished.
    ASSERT_TRUE(app->runUntil([&] { return !s->isWaiting && (!s->isInitMove || s->isGameComplete); }, 400)) << cut;
  }
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter) << "the saw raised the meter";
  EXPECT_TRUE(s->isGameComplete);
  EXPECT_TRUE(slice(n - 1)->isKinematic()) << "the last slice stays with the food";
  EXPECT_EQ(figures()["slices"], n - 1);
  // The finished food is not counted at once; the count comes within the next 1.1 s, by which time
  // the next food is on its way.
  EXPECT_EQ(hub()->countIntQuota, 0);
  app->runFor(1.1);
  EXPECT_EQ(hub()->countIntQuota, 1);
  EXPECT_EQ(figures()["foods"], 1);
  ASSERT_NE(item(), nullptr);
  EXPECT_NE(item(), s);
  EXPECT_TRUE(item()->isGameComplete) << "still arriving: a press now is ignored";
  down();
  app->step(2);
  EXPECT_FALSE(item()->isCut);
  up();
}

TEST_F(SliceTest, APausedBoardIgnoresTheFingerAndHidesTheHintAndAnEmptyMenuServesNothing) {
  play();
  hub()->isGamePause = true;
  app->step(2);
  EXPECT_EQ(find("TutCut"), nullptr);
  down();
  // The same 0.3 s hold sets isCut in the first test, so here the pause is what prevents the cut.
  app->runFor(0.3);
  EXPECT_FALSE(item()->isCut);
  up();
  hub()->isGamePause = false;
  app->step(2);
  EXPECT_NE(find("TutCut"), nullptr);

  c->sliceItems.clear();
  c->InitGame();
  // A food was on the board before, so InitGame must also let go of the old one when it has
  // nothing to serve.
  EXPECT_FALSE(c->itemCut);
}

}  // namespace
}  // namespace calmora
