// The model offer in a running toy: its count and time quotas, its cooldown, the video that
// unlocks the offered model through the toy's own routine, and the toy's pause around it.
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/design_picker_view.h"
#include "engine/ui/image.h"
#include "game/app/offers/model_offer_control.h"
#include "game/services/analytics_recorder.h"
#include "game_fixture.h"

#include <gmock/gmock.h>

namespace calmora {
namespace {

using ::testing::ElementsAre;

class ModelOfferTest : public testing::GameFixture {
 protected:
  // The menu, then the toy POPIT with an offer of quota `quota` and cooldown `cooldown`.
  ModelOfferControl& toyWithOffer(int quota, int cooldown, int models = 3, LocalAdsConfig ads = quickAds()) {
    boot(ads);
    // With a fill of 0 no ad comes up at start, so there is none to close.
    if (ads.fill > 0) script("ad-close");
    EXPECT_TRUE(app->runUntil([] { return menuShown(); }, 20 * 60));
    for (auto& e : rc()->modelOfferDatas)
      if (e.ID_Game == "POPIT") e = {"POPIT", quota, cooldown};
    script("open POPIT");
    auto& toy = app->world().createObject("ToyPOPIT");
    auto& offer = ModelOfferControl::Build(toy.transform());
    for (int i = 0; i < models; ++i) {
      // The index i names the same model in locks and in both picture lists, so the three must
      // grow together. A model counts as locked while its lock object is active.
      locks.emplace_back(&app->world().createObject("Lock" + std::to_string(i), &toy.transform()));
      offer.iconModels.push_back(std::make_shared<eng::Sprite>());
      offer.iconModelsType2.push_back(std::make_shared<eng::Sprite>());
    }
    app->step();
    return offer;
  }
  void act(ModelOfferControl& offer) {
    offer.CheckModelOfferBuyCount(locks, [this] { ++stops; }, [this](int i) { unlocked.push_back(i); });
  }
  bool offerShown() {
    app->runFor(0.6);  // the panel comes half a second after the toy stopped
    return popupOpen();
  }
  bool popupOpen() {
    auto* o = app->world().find("PopupModelOffer");
    return o && o->activeInHierarchy();
  }
  bool paused() { return hub()->isGamePause; }

  ModelOfferControl::Locks locks;
  // Goes up once per offer, when the control halts the toy, which is before the panel appears.
  int stops = 0;
  std::vector<int> unlocked;
};

TEST_F(ModelOfferTest, QuotaThreeWithCooldownSixtyShowsOnTheThirdActionThenWaitsACooldownAndThreeMore) {
  auto& offer = toyWithOffer(3, 60);
  act(offer);
  act(offer);
  EXPECT_FALSE(paused());
  EXPECT_FALSE(offerShown());
  act(offer);
  EXPECT_TRUE(paused());
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(offerShown());

  script("click BtnCloseOffer");
  EXPECT_FALSE(popupOpen());
  EXPECT_FALSE(paused());
  // Within the cooldown the actions count but show nothing.
  for (int i = 0; i < 3; ++i) act(offer);
  EXPECT_FALSE(offerShown());
  // The cooldown runs from the close: 0.6 s in offerShown plus these 59 s put the next action at
  // about 59.6 s, just short of 60. Another 0.6 s and 1 s bring the one after to about 61.2 s, and
  // it offers at once because the earlier actions already filled the quota of three.
  app->runFor(59);
  act(offer);
  EXPECT_FALSE(offerShown());
  app->runFor(1);
  act(offer);
  EXPECT_TRUE(offerShown());

  // After the cooldown alone, three fresh actions are still needed.
  script("click BtnCloseOffer");
  app->runFor(61);
  act(offer);
  act(offer);
  EXPECT_FALSE(offerShown());
  act(offer);
  EXPECT_TRUE(offerShown());
  EXPECT_EQ(stops, 3);
  EXPECT_TRUE(unlocked.empty());
}

TEST_F(ModelOfferTest, WatchingTheVideoUnlocksTheOfferedLockedModelThroughTheToy) {
  auto& offer = toyWithOffer(1, 0);
  // Switching off locks 0 and 2 leaves model 1 as the only candidate, which makes the pick
  // certain.
  locks[0]->setActive(false);  // model 0 is free; 2 is unlocked already
  locks[2]->setActive(false);
  act(offer);
  ASSERT_TRUE(offerShown());
  EXPECT_EQ(offer.idItemSelect, 1);
  script("click BtnWatchOffer\nad-watch");
  EXPECT_THAT(unlocked, ElementsAre(1));
  EXPECT_FALSE(popupOpen());
  EXPECT_FALSE(paused());
  EXPECT_EQ(state()["ads"]["rewards"], 1);
  std::vector<std::string> sources;
  // The exact match below also shows that the ad closed during start adds no event of these two
  // names.
  for (const auto& e : AnalyticsRecorder::instance().events())
    if (e.name == "ads_showed" || e.name == "ads_viewed")
      sources.push_back(e.name + ":" + std::get<std::string>(e.params.at(0).value));
  EXPECT_THAT(sources, ElementsAre("ads_showed:modelOfferPOPIT", "ads_viewed:modelOfferPOPIT"));
}

TEST_F(ModelOfferTest, WithoutAVideoTheOfferAndThePauseStayUntilClosed) {
  auto& offer = toyWithOffer(1, 0, 3, quickAds(0));
  act(offer);
  ASSERT_TRUE(offerShown());
  script("click BtnWatchOffer\nframes 2");
  EXPECT_FALSE(adOnScreen());
  EXPECT_TRUE(app->world().find("PopupNoAds")->activeInHierarchy());
  EXPECT_TRUE(popupOpen());
  EXPECT_TRUE(paused());
  // Called directly because the no-video notice lies over the offer, so a scripted click on its
  // close button would be refused as covered.
  offer.HideOfferPanel();
  offer.OnClickCloseOffer();
  EXPECT_FALSE(paused());
  EXPECT_TRUE(unlocked.empty());
}

TEST_F(ModelOfferTest, TheTimeQuotaFiresOnceWithThePictureOfTheChosenList) {
  auto& offer = toyWithOffer(3, 0);
  auto tick = [&](int isType) {
    offer.CheckModelOfferBuyTime(locks, [this] { ++stops; }, [this](int i) { unlocked.push_back(i); }, isType);
    app->step();
  };
  // Here the quota of 3 means seconds, fed one frame per call: 170 frames at 60 a second stay
  // below it, and 20 more make 190, about 3.17 s, which passes it.
  for (int i = 0; i < 170; ++i) tick(1);  // 2.83 s
  EXPECT_EQ(stops, 0);
  for (int i = 0; i < 20; ++i) tick(1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(offer.iconOffer->sprite(), offer.iconModelsType2[static_cast<size_t>(offer.idItemSelect)]);
  // Another 5 s would fill the quota again if time still counted towards a new offer.
  for (int i = 0; i < 300; ++i) tick(1);
  EXPECT_EQ(stops, 1);  // no second offer until this one is closed
}

TEST_F(ModelOfferTest, WithEveryModelUnlockedNothingIsCountedOrOffered) {
  // A quota of 0 would be met at the first check, so only the missing locked model can hold the
  // offer back.
  auto& offer = toyWithOffer(0, 0);
  for (auto& l : locks) l->setActive(false);
  for (int i = 0; i < 5; ++i) act(offer);
  for (int i = 0; i < 60; ++i) {
    offer.CheckModelOfferBuyTime(locks, [this] { ++stops; }, nullptr, 0);
    app->step();
  }
  EXPECT_EQ(offer.countIntQuota, 0);
  EXPECT_EQ(offer.countFQuota, 0);
  EXPECT_EQ(stops, 0);
  EXPECT_FALSE(offerShown());
}

TEST_F(ModelOfferTest, ADesignPickersCountedActionOffersALockedDesignThatTheVideoUnlocks) {
  // The scene is registered before boot so that the open command finds one for this toy.
  eng::Templates::add("Scene/OFFERTOY", [](eng::GameObject& root) {
    std::vector<std::shared_ptr<eng::Sprite>> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(std::make_shared<eng::Sprite>());
    buildDesignPicker(root.transform(), pictures, {.mode = "", .nameEvent = "model_OFFERTOY"});
  });
  boot();
  script("ad-close");
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 200));
  script("open OFFERTOY\nframes 2");
  auto* picker = app->world().findObjectOfType<DesignPicker>();
  ASSERT_NE(picker, nullptr);
  // A toy without its own offer entry offers at its first counted action.
  picker->CheckModelOfferBuyCount([this] { ++stops; });
  ASSERT_TRUE(offerShown());
  auto* offer = eng::service<ModelOfferControl>();
  ASSERT_NE(offer, nullptr);
  const int offered = offer->idItemSelect;
  ASSERT_TRUE(offered == 1 || offered == 2);
  EXPECT_TRUE(picker->isLocked(offered));
  // The offer shows the offered design's own picture.
  EXPECT_EQ(offer->iconOffer->sprite(), offer->iconModels[static_cast<size_t>(offered)]);
  EXPECT_NE(offer->iconOffer->sprite(), nullptr);
  script("click BtnWatchOffer\nad-watch");
  EXPECT_FALSE(picker->isLocked(offered));
  // Winning the design also selects it; the player need not pick it afterwards.
  EXPECT_EQ(picker->selected(), offered);
  EXPECT_FALSE(paused());
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace calmora
