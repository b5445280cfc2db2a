/*
 * Checks the parts that toys share during play: the quota that pauses a toy until a video is
 * watched, the relax meter with its faces and hearts, the design picker with its video locks, and
 * the daily reset of unlocked designs. The scenes hold little or nothing else, so the tests act as
 * the toy and call the quota checks or SetRelax() themselves. Quota and score rows carry the toy's
 * name and are set before that toy is opened. Unlocks lie in the settings, which outlast a
 * restart.
 */
#include "engine/storage/settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/design_picker_view.h"
#include "game/app/play/relax_meter.h"
#include "hub_fixture.h"

#include <gmock/gmock.h>

namespace calmora {
namespace {

using ::testing::ElementsAre;

// Toy scenes made of the shared play pieces only.
void registerToys() {
  eng::Templates::add("Scene/RELAXTOY", [](eng::GameObject& root) { buildRelaxMeter(root.transform()); });
  eng::Templates::add("Scene/PICKTOY", [](eng::GameObject& root) {
    // All four designs share one sprite without a texture, as the tests look at locks and marks
    // and not at pictures.
    std::vector<std::shared_ptr<eng::Sprite>> pictures(4, eng::Sprite::create(nullptr, {0, 0, 64, 64}));
    DesignPickerLook look;
    look.nameEvent = "model_PICKTOY";
    buildDesignPicker(root.transform(), pictures, look);
  });
  eng::Templates::add("Scene/TOY", [](eng::GameObject&) {});
}

// Returns copies in recorded order, so back() is the latest event of that name.
std::vector<AnalyticsEvent> events(const std::string& name) {
  std::vector<AnalyticsEvent> out;
  for (const auto& e : AnalyticsRecorder::instance().events())
    if (e.name == name) out.push_back(e);
  return out;
}

// Gives an empty string when the event has no source; std::get throws if the value is not a
// string.
std::string source(const AnalyticsEvent& e) {
  for (const auto& p : e.params)
    if (p.name == "source") return std::get<std::string>(p.value);
  return {};
}

class PlayContractTest : public testing::HubFixture {
 protected:
  void start(double fill = 1) {
    registerToys();
    boot(fill);
    openMenu();
    rc()->configAds.StartToyCount = 1000;  // no interstitials between toys here
    rc()->configAds.HomeCount = 1000;
  }
  void open(const std::string& id) {
    launcher()->CreaScena(id);
    app->step();
  }
  bool continueShown() { return hub()->PopUpContinueToyVideo->activeSelf(); }
  CanvasProcessRelax* meter() { return eng::service<CanvasProcessRelax>(); }
};

TEST_F(PlayContractTest, CountQuotaAsksAtFiveThenTenMoreAndEveryVisitStartsAtFive) {
  start();
  // The first number is the quota of a fresh visit, the second the one after a video: four checks
  // pass and the fifth asks, then nine pass and the tenth asks.
  rc()->popupContinueDatas = {{"TOY", 5, 10}};
  open("TOY");
  for (int i = 0; i < 4; ++i) hub()->CheckContinuePopupBuyCount();
  EXPECT_FALSE(continueShown());
  hub()->CheckContinuePopupBuyCount();
  ASSERT_TRUE(continueShown());
  EXPECT_TRUE(hub()->isGamePause);
  ASSERT_FALSE(events("ads_showed").empty());
  EXPECT_EQ(source(events("ads_showed").back()), "continueTOY");

  ASSERT_TRUE(press("BtnContinue"));
  ASSERT_TRUE(watchVideo());
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(hub()->isGamePause);
  // The count starts over, so the ten are counted from here and not on top of the first five.
  EXPECT_EQ(hub()->countIntQuota, 0);
  for (int i = 0; i < 9; ++i) hub()->CheckContinuePopupBuyCount();
  EXPECT_FALSE(continueShown());
  hub()->CheckContinuePopupBuyCount();
  EXPECT_TRUE(continueShown());

  hub()->BackMenuFromToy();  // the way out without a video
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(hub()->isGamePause);
  app->step(2);
  // A new visit goes back to the first quota; had the ten stayed, the fifth check below would not
  // ask.
  open("TOY");
  for (int i = 0; i < 4; ++i) hub()->CheckContinuePopupBuyCount();
  EXPECT_FALSE(continueShown());
  hub()->CheckContinuePopupBuyCount();
  EXPECT_TRUE(continueShown());
}

TEST_F(PlayContractTest, WithoutAVideoTheContinuePopupAndThePauseStay) {
  // A fill of 0 keeps the ad services but gives them no ad, so the button finds no video to play.
  start(0);
  rc()->popupContinueDatas = {{"TOY", 1, 1}};
  open("TOY");
  hub()->CheckContinuePopupBuyCount();
  ASSERT_TRUE(press("BtnContinue"));
  app->step(2);
  EXPECT_TRUE(popupShown("PopupNoAds"));
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(hub()->isGamePause);
}

TEST_F(PlayContractTest, TimeQuotaFiresOnceAtThirtyWholeSeconds) {
  start();
  rc()->popupContinueDatas = {{"TOY", 30, 60}};
  open("TOY");
  // 59 x 0.5 = 29.5 s. A step of 0.5 is exact in a float, so no rounding error builds up and the
  // next step lands on 30.
  for (int i = 0; i < 59; ++i) hub()->CheckContinuePopupBuyTime(0.5f);
  EXPECT_FALSE(continueShown());  // 29.5 s
  hub()->CheckContinuePopupBuyTime(0.5f);
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(hub()->isQuota);
  // Hidden without a video, so the quota still stands: the 40 x 0.5 = 20 s that follow add nothing
  // and don't bring the popup back.
  hub()->showPopup(hub()->PopUpContinueToyVideo.get(), false);
  for (int i = 0; i < 40; ++i) hub()->CheckContinuePopupBuyTime(0.5f);
  EXPECT_FLOAT_EQ(hub()->countFQuota, 30);  // no counting while the quota stands
  EXPECT_FALSE(continueShown());
}

TEST_F(PlayContractTest, IdleMeterDrainsAfterASecondOverAtMostFiveSeconds) {
  start();
  struct Case {
    float value, drainSeconds;
  };
  // The drain times fit one second per unit with a limit of 5 s, so 100 empties in 5 s and 3 in 3
  // s.
  for (Case c : {Case{100, 5}, Case{3, 3}}) {
    open("RELAXTOY");
    ASSERT_TRUE(meter());
    meter()->slider->setValue(c.value);
    meter()->SetRelax(0, true, 0);  // the idle countdown starts now
    app->runFor(0.95);
    EXPECT_FLOAT_EQ(meter()->value(), c.value) << c.value;
    // The drain ends 1 s + drainSeconds after the countdown began. This stops 0.15 s before that
    // end, and the next 0.3 s goes 0.15 s past it.
    app->runFor(0.1 + c.drainSeconds - 0.2);
    EXPECT_GT(meter()->value(), 0) << c.value;
    app->runFor(0.3);
    EXPECT_FLOAT_EQ(meter()->value(), 0) << c.value;
    hub()->BackMenuFromToy();
    app->step(2);
  }
}

TEST_F(PlayContractTest, HeartsAtEachNewLevelAndAgainAtEightyOneAfterFallingToSeventy) {
  start();
  rc()->processRelaxDatas = {{"RELAXTOY", 5}};
  open("RELAXTOY");
  auto* m = meter();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->processRelaxData.Score, 5);
  std::vector<int> faces;
  std::vector<float> heartAt;
  // Notes a face only when it changes, and the meter's value in each frame where the heart count
  // rose. The value is read after the frame, so it may lie a little above the level that brought
  // the heart, hence the Ge matchers below.
  auto watch = [&] {
    for (int f = 0; f < 36; ++f) {  // one step's tween, and a little more
      int hearts = m->heartsShown();
      app->step();
      if (m->heartsShown() > hearts) heartAt.push_back(m->value());
      if (faces.empty() || faces.back() != m->face()) faces.push_back(m->face());
    }
  };
  // 21 steps of 5 come to 105, more than the meter holds.
  for (int i = 0; i < 21; ++i) {
    m->SetRelax(1, true, 0.2f);
    watch();
  }
  EXPECT_FLOAT_EQ(m->value(), kRelaxMax);  // clamped by the slider
  EXPECT_THAT(faces, ElementsAre(0, 1, 2, 3, 4));
  // Five faces but four hearts: the face shown at the start brings none, and each change to a
  // higher one brings one.
  ASSERT_EQ(heartAt.size(), 4u);
  EXPECT_THAT(heartAt, ElementsAre(::testing::Ge(21), ::testing::Ge(41), ::testing::Ge(61), ::testing::Ge(81)));
  // The heart comes during the step that crosses 21, so less than 5 above it.
  EXPECT_LT(heartAt[0], 26);
  app->runFor(0.7);
  EXPECT_FALSE(m->effectHeart->activeSelf());  // shown for 0.667 s

  // Left running, the drain would pull the slider away from the value set next.
  eng::Tweens::kill(*m->slider);  // the idle drain has begun meanwhile
  m->slider->setValue(70);
  // A change of 0 makes the meter take in the value set by hand. Falling back to face 3 brings no
  // heart, as the total of five below shows.
  m->SetRelax(0, true, 0);
  watch();
  EXPECT_EQ(m->face(), 3);
  for (int i = 0; i < 3; ++i) {
    m->SetRelax(1, true, 0.2f);
    watch();
  }
  // From 70, two steps reach 80 and the third crosses 81, where the one new heart comes.
  ASSERT_EQ(heartAt.size(), 5u);
  EXPECT_GE(heartAt[4], 81);
}

TEST_F(PlayContractTest, DesignsUnlockedByVideoLastOneVisitUnlessKeptForTheDay) {
  for (bool keep : {false, true}) {
    start();
    // A restart keeps the settings, so an unlock from the round before would still be there.
    for (int i = 0; i < 4; ++i) eng::Settings::instance().deleteKey("PICKTOY" + std::to_string(i));
    // True keeps an unlock from one visit to the next; with false the design is locked again when
    // the toy is reopened.
    rc()->configAds.isResetSkinModelNewDay = keep;
    open("PICKTOY");
    auto* picker = app->world().findObjectOfType<DesignPicker>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->selected(), 0);
    auto mark = [&](int i) {
      // Goes from the reward icon up to its parent and then to that object's child at index 1, so
      // a new order of children there breaks this lookup.
      return picker->iconRewards[static_cast<size_t>(i)]->transform().parent()->child(1)->gameObject()
          .getComponent<eng::ui::Image>()->color();
    };
    EXPECT_EQ(mark(0), DesignPicker::kMarkChosen);
    EXPECT_EQ(mark(2), DesignPicker::kMarkOther);
    EXPECT_FALSE(net().player().onScreen());  // design 0 needs no video

    ASSERT_TRUE(press("Design2"));
    ASSERT_TRUE(watchVideo()) << keep;
    EXPECT_EQ(picker->selected(), 2);
    EXPECT_FALSE(picker->isLocked(2));
    EXPECT_EQ(mark(2), DesignPicker::kMarkChosen);
    EXPECT_EQ(mark(0), DesignPicker::kMarkOther);
    ASSERT_FALSE(events("model_PICKTOY").empty());
    // The event counts designs from 1, so index 2 is reported as 3, while the settings key below
    // keeps the index.
    EXPECT_EQ(source(events("model_PICKTOY").back()), "PICKTOY_3");
    EXPECT_EQ(eng::Settings::instance().getInt("PICKTOY2"), 1);

    ASSERT_TRUE(press("Design2"));  // unlocked now: chosen without a video
    EXPECT_FALSE(net().player().onScreen());

    hub()->BackMenuFromToy();
    app->step(2);
    open("PICKTOY");
    // The earlier picker belonged to the toy that was closed, so it has to be looked up again.
    picker = app->world().findObjectOfType<DesignPicker>();
    EXPECT_EQ(picker->isLocked(2), !keep) << keep;
    EXPECT_TRUE(picker->isLocked(1));
  }
}

TEST_F(PlayContractTest, FirstStartAfterMidnightLocksEveryDesignButKeepsModedLists) {
  registerToys();
  boot(1, "2024-03-01T23:58:00");  // the first run ever resets once and sets the next day
  // The reset comes in the frames after boot(), so they have to pass before the unlocks are
  // written, or it would wipe them.
  app->step(2);
  auto& s = eng::Settings::instance();
  // Two unlocks that part ways at midnight: the reset clears POPIT3 and leaves BOBATEACupTea3.
  s.setInt("POPIT3", 1);
  s.setInt("BOBATEACupTea3", 1);
  boot(1, "2024-03-01T23:59:00");
  app->step(2);
  EXPECT_EQ(eng::Settings::instance().getInt("POPIT3"), 1);  // the same day
  // Drops the message of the first run's reset, which the checks below would otherwise find.
  eng::log::capture().clear();
  boot(1, "2024-03-02T00:00:30");
  EXPECT_FALSE(eng::log::capture().contains("Reset Item Skin"));
  app->step(2);  // one frame after the hub started
  EXPECT_TRUE(eng::log::capture().contains("Reset Item Skin"));
  EXPECT_EQ(eng::Settings::instance().getInt("POPIT3"), 0);
  EXPECT_EQ(eng::Settings::instance().getInt("BOBATEACupTea3"), 1);
  // The reset also sets the date of the next one, here the midnight that begins 3 March.
  EXPECT_DOUBLE_EQ(data()->gameData.timeRewardDaily, DataController::NextLocalMidnight());
}

}  // namespace
}  // namespace calmora
