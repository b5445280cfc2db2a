// The petal toy played through the headless game: a finger on a petal plucks it once (a touch
// on the flower's heart plucks nothing), the plucked petal falls away; at 16 plucked the other
// flower grows in with fresh petals and one use is counted, also when two fingers pluck the
// 16th and 17th in the same frame; the drag is off under a popup and back after.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_controller.h"
#include "game/input/multi_drag_rigidbody_2d.h"
#include "game/toys/calm/petals/flower.h"
#include "game/toys/calm/petals/flower_manager.h"
#include "game/toys/calm/petals/petal_manager.h"
#include "tests/game/toys/toy_fixture.h"

#include <string>

namespace calmora {
namespace {

class PetalsTest : public testing::ToyFixture {
 protected:
  void openFlower() {
    start();
    ASSERT_NE(open("FLOWER"), nullptr);
    app->step(40);  // the petals have grown in
    flower = app->world().findObjectOfType<Flower>();
    ASSERT_NE(flower, nullptr);
  }
  FlowerManager* shown() { return flower->flowerManager.get(); }
  PetalManager* petal(int i) {
    eng::GameObject* p = shown() ? shown()->petal[static_cast<size_t>(i)].get() : nullptr;
    return p ? p->getComponent<PetalManager>() : nullptr;
  }
  // Where the petal's outer half shows on screen (clear of the heart and of its neighbours).
  static eng::Vec2 onPetal(const PetalManager& p) {
    const eng::Vec3 w = p.transform().transformPoint({0, 2.2f, 0});
    const eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(w);
    return {s.x, s.y};
  }
  void tapPetal(int i) {
    int frames = app->input().tap(onPetal(*petal(i)));
    app->step(frames + 1);
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }

  Flower* flower = nullptr;
};

TEST_F(PetalsTest, AFingerPlucksAPetalOnceAndItFallsAwayButTheHeartPlucksNothing) {
  openFlower();
  ASSERT_FALSE(HasFatalFailure());
  PetalManager* p = petal(3);
  ASSERT_TRUE(p && p->attached());
  const int pulses = eng::service<VibrationController>()->pulses();
  const int sounds = eng::service<AudioController>()->effectsPlayed;
  tapPetal(3);
  EXPECT_FALSE(p->attached());
  EXPECT_EQ(shown()->torn, 1);
  EXPECT_EQ(eng::service<VibrationController>()->pulses(), pulses + 1);
  EXPECT_EQ(eng::service<AudioController>()->effectsPlayed, sounds + 1);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
  // Only that petal came off.
  for (int i = 0; i < 20; ++i)
    if (i != 3) {
      EXPECT_TRUE(petal(i)->attached()) << i;
    }
  const float y = p->transform().position().y;
  app->runFor(1);
  EXPECT_LT(p->transform().position().y, y - 0.5f);
  // Its old place, tapped again, has nothing left to pluck there but the petal below it.
  const int torn = shown()->torn;
  const eng::Vec3 heart = shown()->transform().position();
  const eng::Vec3 s = eng::Camera::main()->worldToScreenPoint(heart);
  int frames = app->input().tap({s.x, s.y});
  app->step(frames + 1);
  EXPECT_EQ(shown()->torn, torn);
}

TEST_F(PetalsTest, AtSixteenPluckedTheOtherFlowerGrowsInEvenWhenTwoFingersPluckTheLastTwoAtOnce) {
  openFlower();
  ASSERT_FALSE(HasFatalFailure());
  FlowerManager* daisy = shown();
  for (int i = 0; i < 15; ++i) tapPetal(i);
  ASSERT_EQ(daisy->torn, 15);
  const int uses = hub()->countIntQuota;
  // The 16th and 17th in the same frame: torn jumps from 15 to 17.
  input().touchDown(0, onPetal(*petal(16)));
  input().touchDown(1, onPetal(*petal(18)));
  app->step();
  input().touchUp(0);
  input().touchUp(1);
  app->step(2);
  EXPECT_EQ(hub()->countIntQuota, uses + 1);
  EXPECT_EQ(figures().value("flowers", 0LL), 1);
  FlowerManager* cosmos = shown();
  ASSERT_NE(cosmos, daisy);
  EXPECT_FALSE(daisy->gameObject().activeSelf());
  EXPECT_TRUE(cosmos->gameObject().activeInHierarchy());
  EXPECT_EQ(cosmos->torn, 0);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(petal(i)->attached()) << i;
  // Back to the daisy after 16 more, with its petals on again.
  app->step(40);
  for (int i = 0; i < 16; ++i) tapPetal(i);
  EXPECT_EQ(shown(), daisy);
  EXPECT_EQ(daisy->torn, 0);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(petal(i)->attached()) << i;
  EXPECT_EQ(hub()->countIntQuota, uses + 2);
}

TEST_F(PetalsTest, UnderAPopupNothingIsPluckedAndTheDragComesBackAfter) {
  openFlower();
  ASSERT_FALSE(HasFatalFailure());
  hub()->isGamePause = true;
  app->step();
  EXPECT_FALSE(flower->multiDragRigidbody->enabled());
  tapPetal(5);
  EXPECT_TRUE(petal(5)->attached());
  EXPECT_EQ(shown()->torn, 0);
  hub()->isGamePause = false;
  app->step();
  EXPECT_TRUE(flower->multiDragRigidbody->enabled());
  tapPetal(5);
  EXPECT_FALSE(petal(5)->attached());
}

}  // namespace
}  // namespace calmora
