/*
 * Drives AdsController through whole interstitial and rewarded shows on the local networks, and
 * checks which callbacks run, when the interstitial stamp moves, and what is counted, sent and
 * saved. SetUp puts the controllers on one object, starts mediation and waits until both an
 * interstitial and a rewarded video are loaded, so each test can show one straight away. Display
 * results and reloads arrive in later frames, which is why the tests step time before looking at
 * them.
 */
#include "game/ads/ads_controller.h"
#include "game/ads/ads_report.h"
#include "game/ads/mediation_controller.h"
#include "game/services/data_controller.h"
#include "game/services/remote_config_controller.h"
#include "game/services/tool_helper.h"
#include "ads_fixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace calmora {
namespace {

using ::testing::ElementsAre;

class FacadeTest : public testing::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    auto& obj = ctx->world().createObject("Hub");
    rc = &obj.addComponent<RemoteConfigController>();
    data = &obj.addComponent<DataController>();
    m = &obj.addComponent<MediationController>();
    ads = &obj.addComponent<AdsController>();
    frame();
    m->InitMediation();
    frame();
    eng::Time::setTimeScale(1);
    seconds(0.1);
    // A fatal failure in SetUp keeps the test body from running, so the tests may rely on both ads
    // being ready.
    ASSERT_TRUE(m->CheckInter());
    ASSERT_TRUE(m->CheckReward());
  }
  // Borrowed pointers: the components belong to the Hub object in ctx's world, so they must not be
  // used once that context is replaced.
  RemoteConfigController* rc = nullptr;
  DataController* data = nullptr;
  MediationController* m = nullptr;
  AdsController* ads = nullptr;
};

TEST_F(FacadeTest, InterstitialTimeGateMeasuresFromTheLastClose) {
  rc->configAds.TimeCheckforNextAd = 30;
  struct Case {
    double agoSeconds;
    bool shown;
  };
  // With a gate of 30 s, 29.9 s since the stamp is refused and exactly 30 s passes, so the limit
  // itself is allowed.
  for (Case c : {Case{29.9, false}, Case{30, true}}) {
    data->gameData.AdsFullTimeStamp = ToolHelper::ConvertToUnixTimeNow() - c.agoSeconds;
    std::vector<std::string> calls;
    ads->ShowInterstitial([&] { calls.push_back("start"); }, [&] { calls.push_back("error"); });
    // An accepted request has run neither callback yet at this point; its start comes in a later
    // frame.
    EXPECT_EQ(calls.empty(), c.shown) << c.agoSeconds;  // refused ones run the error at once
    EXPECT_EQ(net().player().onScreen().has_value(), c.shown) << c.agoSeconds;
    if (!c.shown) continue;
    seconds(2.1);  // the countdown, then the close button
    // Moves the wall clock away from the moment of the show, so a stamp equal to closedAt can only
    // have been taken at the close.
    wall.advance(5);
    double closedAt = ToolHelper::ConvertToUnixTimeNow();
    ASSERT_TRUE(closeAdOnScreen());
    seconds(0.1);
    EXPECT_THAT(calls, ElementsAre("start"));
    EXPECT_DOUBLE_EQ(data->gameData.AdsFullTimeStamp, closedAt);
  }
}

TEST_F(FacadeTest, InterstitialThatFailsToDisplayKeepsTheStampAndRunsTheError) {
  data->gameData.AdsFullTimeStamp = 12345;
  // Another full-screen ad holds the screen, so the interstitial cannot display.
  m->ShowRewardAds(nullptr, nullptr, nullptr);
  ASSERT_TRUE(net().player().onScreen());
  std::vector<std::string> calls;
  ads->ShowInterstitial([&] { calls.push_back("start"); }, [&] { calls.push_back("error"); });
  // The failure to display is reported in a later frame, not during the call.
  EXPECT_TRUE(calls.empty());
  seconds(0.1);
  EXPECT_THAT(calls, ElementsAre("error"));
  EXPECT_EQ(data->gameData.AdsFullTimeStamp, 12345);
  // One load from SetUp and one after the failure make 2.
  EXPECT_EQ(loadsOf(AdKind::Interstitial).size(), 2u);  // the reload after the failure
}

TEST_F(FacadeTest, EarnedRewardCountsSendsItsEventAndSaves) {
  int unlocked = 0;
  ads->ShowVideoReward("POPIT_3", [&] { ++unlocked; }, nullptr, "model_POPIT");
  ASSERT_TRUE(watchRewardedToEnd());
  // The fixture's videos last 3 s. One watched to its end pays and then leaves the screen by
  // itself, so no close is needed here.
  seconds(3.2);
  EXPECT_FALSE(adOnScreen());
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(data->gameData.countAds, 1);
  EXPECT_THAT(noAdsPopup, ElementsAre(false));  // the earned reward hides the no-video popup
  auto events = eventsNamed("model_POPIT");
  ASSERT_EQ(events.size(), 1u);
  ASSERT_EQ(events[0].params.size(), 1u);
  EXPECT_EQ(events[0].params[0].name, "source");
  EXPECT_EQ(std::get<std::string>(events[0].params[0].value), "POPIT_3");
  newContext();  // the count was saved
  auto& reloaded = ctx->world().createObject("D").addComponent<DataController>();
  EXPECT_EQ(reloaded.gameData.countAds, 1);
}

TEST_F(FacadeTest, NoVideoOpensThePopupAndNeverUnlocks) {
  // The video loaded in SetUp is not affected. The failure waits for the next rewarded load, the
  // one that follows the close below.
  net().failNext(AdKind::Rewarded);
  ads->ShowVideoReward("x", nullptr, nullptr, "ads_viewed");  // uses up the loaded video
  closeAdOnScreen();
  seconds(0.1);  // the reload fails
  ASSERT_FALSE(m->CheckReward());
  int unlocked = 0;
  // With no video ready the popup opens during the call itself, so it is checked without stepping
  // a frame.
  ads->ShowVideoReward("continueSPIN", [&] { ++unlocked; }, nullptr, "ads_viewed");
  EXPECT_THAT(noAdsPopup, ElementsAre(true));
  seconds(10);  // a video loads meanwhile; the request is not revived
  EXPECT_TRUE(m->CheckReward());
  EXPECT_EQ(unlocked, 0);
  EXPECT_EQ(data->gameData.countAds, 0);
}

TEST_F(FacadeTest, OnlyTheLatestRewardedRequestsCallbacksAreLive) {
  std::vector<std::string> calls;
  // This callback is never paid. Were it still held when the second video pays, "first" would turn
  // up in calls as well.
  ads->ShowVideoReward("first", [&] { calls.push_back("first"); }, nullptr, "ads_viewed");
  closeAdOnScreen();  // closed early: no reward
  seconds(0.1);
  ads->ShowVideoReward("second", [&] { calls.push_back("second"); }, nullptr, "ads_viewed");
  watchRewardedToEnd();
  seconds(3.2);
  EXPECT_THAT(calls, ElementsAre("second"));
}

TEST_F(FacadeTest, ReportListsLoadedShownRewardsAndCloses) {
  ads->ShowVideoReward("FortuneCookies", [] {}, nullptr, "ads_viewed");
  watchRewardedToEnd();
  seconds(3.2);
  ads->ShowInterstitial(nullptr, nullptr);
  seconds(0.1);
  auto j = nlohmann::json::parse(adsStateJson());
  // True again because a new video was loaded after the first one was shown.
  EXPECT_EQ(j["loaded"]["rewarded"], true);
  EXPECT_EQ(j["loaded"]["interstitial"], false);  // on screen now
  ASSERT_EQ(j["shown"].size(), 2u);
  EXPECT_EQ(j["shown"][0]["kind"], "rewarded");
  EXPECT_EQ(j["shown"][0]["placement"], "FortuneCookies");
  EXPECT_EQ(j["shown"][1]["kind"], "interstitial");
  EXPECT_EQ(j["rewards"], 1);
  // The rewarded video closed itself after paying and the interstitial is still up, so two ads
  // shown give one close.
  EXPECT_EQ(j["closed"], 1);
}

}  // namespace
}  // namespace calmora
