// The boba tea played through the screen: a serving fills the cup and then the tea keeps level
// with the tilt; toppings from the strip drop in at most one every 0.5 s and twenty at once, a
// full cup shows the notice; the straw's tip drinks the cup empty once and swallows toppings,
// which leave the list; the two strips unlock with their own reward events.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "engine/audio/components/audio_source.h"
#include "engine/ui/image.h"
#include "game/app/offers/model_offer_control.h"
#include "game/app/play/design_picker.h"
#include "game/audio/audio_controller.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/food/boba_tea/boba_tea_controller.h"
#include "game/toys/food/boba_tea/water_bobatea.h"
#include "tests/game/toys/toy_fixture.h"

#include <cmath>
#include <string>

namespace calmora {
namespace {

class BobaTeaTest : public testing::ToyFixture {
 protected:
  void openTea() {
    start();
    ASSERT_NE(open("BOBATEA"), nullptr);
    tea = component<BobaTeaController>();
    water = component<WaterBobatea>();
    ASSERT_NE(tea, nullptr);
    ASSERT_NE(water, nullptr);
    ASSERT_TRUE(app->runUntil([this] { return tea->isRotateWater; }, 300));
  }
  // A finger held at the world point (x, y) in the cup's plane.
  void holdAt(float x, float y, int frames) {
    eng::Vec3 s = eng::Camera::main()->worldToScreenPoint({x, y, 0});
    app->input().touchDown(0, {s.x, s.y});
    app->step(frames);
    app->input().touchUp(0);
    app->step();
  }
  int fig(const char* name) { return static_cast<int>(figures().value(name, 0LL)); }

  BobaTeaController* tea = nullptr;
  WaterBobatea* water = nullptr;
};

TEST_F(BobaTeaTest, TheTeaFillsThenKeepsLevelWithTheTiltButNotWithAPhoneLyingFlat) {
  openTea();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NEAR(water->level(), tea->waterSizeY, 1e-3);
  script("tilt 0.5 -0.85 0\nwait 3");
  const float tilted = std::remainder(water->angle(), 360.0f);
  EXPECT_NEAR(tilted, std::atan2(0.5f, 0.85f) * 57.2958f, 3);
  script("tilt 0 0 -1\nwait 1");
  EXPECT_NEAR(std::remainder(water->angle(), 360.0f), tilted, 0.5f);
}

TEST_F(BobaTeaTest, ToppingsComeOneEveryHalfSecondUpToTwentyAndAFullCupShowsTheNotice) {
  openTea();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(press("Topping0"));
  ASSERT_TRUE(press("Topping0"));  // within 0.5 s: nothing
  EXPECT_EQ(tea->countTopping, 1);
  for (int i = 1; i < tea->toppingMax; ++i) {
    app->runFor(0.55);
    ASSERT_TRUE(press("Topping0"));
  }
  EXPECT_EQ(tea->countTopping, 20);
  EXPECT_EQ(tea->topPingRigids.size(), 20u);
  app->runFor(0.55);
  ASSERT_TRUE(press("Topping0"));
  EXPECT_EQ(tea->countTopping, 20);
  EXPECT_TRUE(tea->noticeShowing());
  app->runFor(2);
  EXPECT_FALSE(tea->noticeShowing());
  EXPECT_FALSE(videoOnScreen());
}

TEST_F(BobaTeaTest, TheStrawDrinksTheCupEmptyOnceAndSwallowsToppingsThatLeaveTheList) {
  openTea();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(press("Topping0"));
  app->runFor(2);  // the pearl sinks to the bottom
  ASSERT_EQ(tea->topPingRigids.size(), 1u);
  EXPECT_FALSE(find("BtnReset"));
  // The tip held low in the tea over the pearl: it drinks, and meets the pearl on the way down.
  holdAt(tea->topPingRigids[0]->position().x, -0.95f, 60 * 9);
  EXPECT_EQ(fig("sips"), 1) << "one sip: the tip stayed in the tea";
  EXPECT_EQ(fig("servings"), 1);
  EXPECT_EQ(fig("swallowed"), 1);
  EXPECT_TRUE(tea->topPingRigids.empty());
  EXPECT_EQ(tea->countTopping, 0);
  EXPECT_FALSE(tea->isRotateWater);
  ASSERT_TRUE(find("BtnReset"));
  app->runFor(2);
  EXPECT_EQ(fig("servings"), 1);  // once

  ASSERT_TRUE(press("BtnReset"));
  EXPECT_TRUE(tea->filling());
  EXPECT_NEAR(water->level(), -1, 0.1f);
  EXPECT_FALSE(find("BtnReset"));
}

TEST_F(BobaTeaTest, EachStripUnlocksWithItsOwnRewardEvent) {
  openTea();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(press("Design1"));
  ASSERT_TRUE(watchVideo());
  EXPECT_EQ(events("model_BOBATEA_CUPTEA").size(), 1u);
  EXPECT_TRUE(tea->filling());  // a new cup style pours a new serving
  ASSERT_TRUE(press("Topping2"));
  ASSERT_TRUE(watchVideo());
  EXPECT_EQ(events("model_BOBATEA_TOPPING").size(), 1u);
  EXPECT_EQ(tea->countTopping, 1);
  // The time offer's list: a coin of 1 takes cups while any is locked, 0 toppings likewise.
  EXPECT_TRUE(tea->offerCups(1));
  EXPECT_FALSE(tea->offerCups(0));
}

TEST_F(BobaTeaTest, TheTimeOfferShowsItsListsOwnPictureAtItsListsSizeAndAServingStopsTheSharedEffects) {
  openTea();
  ASSERT_FALSE(HasFatalFailure());
  auto* offer = eng::service<ModelOfferControl>();  // made by the first check
  ASSERT_NE(offer, nullptr);
  offer->modelOfferData.Quota_Model = 1;
  ASSERT_TRUE(app->runUntil([&] { return offer->isQuota; }, 200));
  app->runFor(1.5);  // the popup comes up after its short delay
  // The coin picked one of the lists: its own picture of the offered design, at its own size.
  const bool cups = offer->valueScale.x < 0.9f;
  const std::string button = (cups ? "Design" : "Topping") + std::to_string(offer->idItemSelect);
  eng::Transform* picture = find(button)->transform().find("Picture");
  ASSERT_NE(picture, nullptr) << button;
  EXPECT_EQ(offer->iconOffer->sprite(), picture->gameObject().getComponent<eng::ui::Image>()->sprite()) << button;
  EXPECT_FLOAT_EQ(offer->valueScale.x, cups ? 0.55f : 1.0f);
  ASSERT_TRUE(press("BtnCloseOffer"));
  app->runFor(0.5);

  // Something of the last round still on the hub's shared effects source: a new serving stops it.
  auto* audio = eng::service<AudioController>();
  audio->PlaySfx(calmora::recipes::rain(4));
  app->step(2);
  ASSERT_TRUE(audio->sfxSource->isPlaying());
  tea->InitGame();  // a serving as a new cup starts one (a button's own click would play there)
  EXPECT_TRUE(tea->filling());
  EXPECT_FALSE(audio->sfxSource->isPlaying());
  audio->PlaySfx(calmora::recipes::chime());
  app->step(1);
  EXPECT_TRUE(audio->sfxSource->isPlaying()) << "and leaves it ready to play again";

  back();
  EXPECT_FLOAT_EQ(offer->valueScale.x, 1.0f) << "the next toy's pictures at their own size";
}

}  // namespace
}  // namespace calmora
