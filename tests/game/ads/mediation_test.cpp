/*
 * Drives the mediation controller, the banner and the native panel against local ad networks in
 * simulated time. A test plans what the networks will do, triggers a load or a show, runs frames,
 * then reads the load records, the player on screen and the reported revenue. A planned failure
 * must be set before the load it is meant for, which for the first loads means before start().
 * Tests derived from BannerNativeTest begin with a banner and a native ad already loaded.
 */
#include "engine/platform/iplatform.h"
#include "engine/storage/files.h"
#include "game/ads/ads_controller.h"
#include "game/ads/collapsible_banner.h"
#include "game/ads/local/local_attribution_sdk.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/native_ads_controller.h"
#include "game/services/data_controller.h"
#include "game/services/remote_config_controller.h"
#include "ads_fixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace calmora {
namespace {

using ::testing::ElementsAre;

class MediationTest : public testing::AdsFixture {
 protected:
  // Returns once the first interstitial and rewarded loads have been answered, so a test can check
  // the outcome straight away. The unit ids are set before InitMediation, and the interstitial's
  // turns up again in the impression reports.
  MediationController& start() {
    auto& obj = ctx->world().createObject("Ads");
    auto& m = obj.addComponent<MediationController>();
    m.ANDROID_INTER_AD_UNIT_ID = "inter-unit";
    m.ANDROID_REWARD_AD_UNIT_ID = "reward-unit";
    m.InitMediation();
    frame();  // the local SDK reports it is ready and the loads start
    eng::Time::setTimeScale(1);  // set back by the app-open and native controllers in the game
    seconds(0.1);
    return m;
  }
};

TEST_F(MediationTest, FailedLoadsBackOffExponentiallyAndASuccessResetsTheWait) {
  net().setFillRate(0);
  auto& m = start();
  // Each failure arrives one frame after its load; the next load follows 2^min(6, n) s later.
  seconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  // The waits add up to 190 s, and the extra second covers the frame each failure takes to arrive,
  // so eight loads must be on record. The first failure waits 2^1 = 2 s, the sixth 2^6 = 64 s, and
  // the seventh stays at 64 s because the exponent is capped at 6.
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    auto loads = loadsOf(kind);
    ASSERT_GE(loads.size(), 8u) << adKindName(kind);
    std::vector<long> gaps;
    // Rounding to whole seconds absorbs the frame or so between a load and its failure.
    for (size_t i = 1; i < 8; ++i) gaps.push_back(std::lround(loads[i].gameTime - loads[i - 1].gameTime));
    EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 16, 32, 64, 64)) << adKindName(kind);
  }
  // Only the exponent is capped; the attempt count itself goes on past 6.
  EXPECT_GE(m.retryAttemptInterstitial, 7);

  net().setFillRate(1);
  // Longer than the longest wait of 64 s, so the retry falls due within it wherever its wait
  // stood.
  seconds(65);  // the pending retry now succeeds
  EXPECT_EQ(m.retryAttemptInterstitial, 0);
  EXPECT_TRUE(m.CheckInter());
  net().setFillRate(0);
  m.ShowInterstitial(nullptr, nullptr);  // shows, then reloads on close; that load fails
  ASSERT_TRUE(net().player().onScreen());
  net().player().close(true);
  seconds(0.1);
  double failedAt = loadsOf(AdKind::Interstitial).back().gameTime;
  EXPECT_EQ(m.retryAttemptInterstitial, 1);
  seconds(2.1);
  // Back to 2 s after waits of 64 s, which shows the count restarted from zero. The tolerance is
  // three frames, room for the failure's own delay.
  EXPECT_NEAR(loadsOf(AdKind::Interstitial).back().gameTime - failedAt, 2, 0.05);
}

// Two loads overlap here: the failed first one leaves a retry pending, and a manual one succeeds
// before that retry is due. The success resets the count, yet the retry still fires.
TEST_F(MediationTest, ASuccessDoesNotCancelARetryAlreadyScheduled) {
  net().failNext(AdKind::Interstitial);
  auto& m = start();
  EXPECT_EQ(m.retryAttemptInterstitial, 1);  // retry due in 2 s
  m.LoadInterstitial();
  seconds(0.1);
  EXPECT_EQ(m.retryAttemptInterstitial, 0);
  // Counted after the manual load, so the one extra load expected below can only be the scheduled
  // retry.
  size_t before = loadsOf(AdKind::Interstitial).size();
  seconds(2);
  EXPECT_EQ(loadsOf(AdKind::Interstitial).size(), before + 1);
}

TEST_F(MediationTest, RewardedWithNothingLoadedRunsOnlyTheErrorDuringTheCall) {
  net().failNext(AdKind::Rewarded);
  auto& m = start();
  ASSERT_FALSE(m.CheckReward());
  std::vector<std::string> calls;
  m.ShowRewardAds([&] { calls.push_back("earned"); }, [&] { calls.push_back("closed"); },
                  [&] { calls.push_back("error"); });
  // Checked before any frame runs, so the error callback must have come from inside ShowRewardAds.
  EXPECT_THAT(calls, ElementsAre("error"));
  seconds(0.1);  // the load started by the request fills ...
  ASSERT_TRUE(m.CheckReward());
  ASSERT_FALSE(net().player().onScreen());  // ... but nothing is shown for the old request
  seconds(5);
  EXPECT_THAT(calls, ElementsAre("error"));
}

TEST_F(MediationTest, RewardedOutcomes) {
  struct Case {
    const char* name;
    bool watch;
    std::vector<std::string> expected;
  };
  // Closing early runs only "closed", while watching to the end runs "earned" before "closed".
  // Whole lists are compared, so a repeated callback or a stray "error" fails too.
  for (const Case& c : {Case{"closed early", false, {"closed"}}, Case{"watched", true, {"earned", "closed"}}}) {
    auto& m = start();
    std::vector<std::string> calls;
    m.ShowRewardAds([&] { calls.push_back("earned"); }, [&] { calls.push_back("closed"); },
                    [&] { calls.push_back("error"); });
    ASSERT_TRUE(net().player().onScreen()) << c.name;
    seconds(1);
    if (c.watch) net().player().watchToEnd();
    else EXPECT_TRUE(net().player().close());  // rewarded ads may always be closed
    seconds(4);
    EXPECT_FALSE(net().player().onScreen()) << c.name;
    EXPECT_EQ(calls, c.expected) << c.name;
    // Both cases share one context, so this controller is removed before the next case makes its
    // own.
    ctx->world().destroy(m.gameObject());
    frame();
  }
}

TEST_F(MediationTest, EveryPaidImpressionIsReportedOnceToAnalyticsAndAttribution) {
  auto& m = start();
  m.ShowInterstitial(nullptr, nullptr);
  seconds(0.1);
  auto events = eventsNamed("ad_impression");
  // A rewarded ad was loaded as well, but only the interstitial was shown, so a single event is
  // expected. Stopping here on failure also protects the indexing below.
  ASSERT_EQ(events.size(), 1u);
  std::vector<std::string> names;
  for (auto& p : events[0].params) names.push_back(p.name);
  // Fixes the order of the parameters, which the checks below read by position: 2 is the unit
  // name, 3 the format, 4 the value and 5 the currency.
  EXPECT_THAT(names, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"));
  EXPECT_EQ(std::get<std::string>(events[0].params[2].value), "inter-unit");
  EXPECT_EQ(std::get<std::string>(events[0].params[3].value), "INTER");
  double value = std::get<double>(events[0].params[4].value);
  EXPECT_GT(value, 0);
  EXPECT_EQ(std::get<std::string>(events[0].params[5].value), "USD");
  auto& reports = net().attribution().reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_DOUBLE_EQ(reports[0].revenue, value);
  EXPECT_EQ(reports[0].adUnit, "inter-unit");
  EXPECT_EQ(reports[0].network, std::get<std::string>(events[0].params[1].value));
  auto lines = eng::files::readAll(dir / LocalAttributionSdk::kFileName);
  ASSERT_TRUE(lines);
  // One newline in the attribution file stands for one report written.
  EXPECT_EQ(std::count(lines->begin(), lines->end(), '\n'), 1);
}

TEST_F(MediationTest, TestDevicesGetTheDebuggers) {
  auto& rc = ctx->world().createObject("RC").addComponent<RemoteConfigController>();
  frame();
  for (bool listed : {false, true}) {
    // The first pass lists only a foreign id, so both debuggers must stay off; the second adds
    // this device's own id.
    rc.deviceidTestAdsmaxdebugs = {{"someone-else"}};
    if (listed) rc.deviceidTestAdsmaxdebugs.push_back({platform.deviceUniqueId()});
    auto& m = ctx->world().createObject("Ads").addComponent<MediationController>();
    // The count carries over from one pass to the next, so each pass compares the difference.
    int shownBefore = mediation().mediationDebuggerShown();
    m.InitMediation();
    // Checked before a frame has run: this switch is set during InitMediation, while the mediation
    // debugger is given 0.1 s to appear.
    EXPECT_EQ(mediation().creativeDebuggerEnabled(), listed);
    seconds(0.1);
    EXPECT_EQ(mediation().mediationDebuggerShown() - shownBefore, listed ? 1 : 0);
    ctx->world().destroy(m.gameObject());
    frame();
  }
}

TEST_F(MediationTest, InitialisationStartsTheOtherAdsAndContinuesLoading) {
  // Built without start(), which sets the time scale to 1 itself and would hide whether the native
  // request does so.
  auto& obj = ctx->world().createObject("Ads");
  auto& m = obj.addComponent<MediationController>();
  obj.addComponent<CollapsibleBanner>();
  obj.addComponent<NativeAdsController>();
  int continued = 0;
  eng::service<AdsHubBridge>()->loadingShowOpenAds = [&] { ++continued; };
  m.InitMediation();
  EXPECT_EQ(statuses.size(), 1u);
  seconds(0.1);
  EXPECT_EQ(continued, 1);
  EXPECT_THAT(statuses, ::testing::Contains("Loading App Open Ads"));
  EXPECT_EQ(eng::Time::timeScale(), 1);  // the native request set it back
  EXPECT_EQ(loadsOf(AdKind::Banner).size(), 1u);
  EXPECT_EQ(loadsOf(AdKind::Native).size(), 1u);
}

class BannerNativeTest : public MediationTest {
 protected:
  // Both ads are loaded directly, without InitMediation. A failed ASSERT here makes the test
  // framework skip the test body, so the tests can rely on both being ready.
  void SetUp() override {
    MediationTest::SetUp();
    auto& obj = ctx->world().createObject("Ads");
    m = &obj.addComponent<MediationController>();
    banner = &obj.addComponent<CollapsibleBanner>();
    native = &obj.addComponent<NativeAdsController>();
    banner->LoadAd();
    native->RequestNativeAd();
    seconds(0.1);
    ASSERT_TRUE(banner->isRealy);
    ASSERT_TRUE(native->IsLoadNativeAds);
  }
  MediationController* m = nullptr;
  CollapsibleBanner* banner = nullptr;
  NativeAdsController* native = nullptr;
};

TEST_F(BannerNativeTest, BannerAndNativePanelNeverShowTogether) {
  // The argument is a wait in seconds, so 1.1 s of frames takes it past the moment the banner
  // appears.
  m->ShowBanner(1);
  seconds(1.1);
  EXPECT_TRUE(banner->isShowing);

  m->ShowNativeAd();  // the panel hides the banner at once
  EXPECT_TRUE(native->isShowAd);
  EXPECT_FALSE(banner->isShowing);
  m->ShowBanner(1);  // while the panel shows: nothing
  seconds(1.5);
  EXPECT_FALSE(banner->isShowing);

  m->HideNativeAd();  // the banner comes back 0.1 s later
  EXPECT_FALSE(banner->isShowing);
  seconds(0.15);
  EXPECT_TRUE(banner->isShowing);

  m->HideBanner();
  m->ShowBanner(1);  // the panel comes on screen during the wait: the banner stays hidden
  // The panel comes up halfway through the 1 s wait, and the second that follows runs beyond its
  // end, so a banner still due would have shown by the check.
  seconds(0.5);
  m->ShowNativeAd();
  seconds(1);
  EXPECT_TRUE(native->isShowAd);
  EXPECT_FALSE(banner->isShowing);
}

TEST_F(BannerNativeTest, NativePanelShowsOnlyALoadedAdWhileOnline) {
  // Set on the platform, since `online` only feeds the hub's isConnected hook.
  platform.setReachability(eng::Reachability::Offline);
  native->ShowNativeAds();
  EXPECT_FALSE(native->isShowAd);
  EXPECT_FALSE(native->panelShown);
  // The refused call also gives up the loaded state, which is why the first call back online can
  // only request an ad.
  EXPECT_FALSE(native->IsLoadNativeAds);
  platform.setReachability(eng::Reachability::Online);
  size_t loads = loadsOf(AdKind::Native).size();
  native->ShowNativeAds();  // nothing loaded now: a request, no panel
  EXPECT_FALSE(native->panelShown);
  EXPECT_EQ(loadsOf(AdKind::Native).size(), loads + 1);
  seconds(0.1);
  EXPECT_FALSE(native->panelShown);  // still nothing until the next call
  native->ShowNativeAds();
  EXPECT_TRUE(native->panelShown);
  EXPECT_FALSE(native->content.headline.empty());
}

TEST_F(BannerNativeTest, ShownAfterAFailedLoadTheBannerIsMadeAnew) {
  net().failNext(AdKind::Banner);
  banner->LoadAd();
  seconds(0.1);
  EXPECT_FALSE(banner->isRealy);
  auto first = banner->bannerView;
  banner->ShowAd();
  // Compared with no frame in between: ShowAd itself replaces the view whose load failed.
  EXPECT_NE(banner->bannerView, first);
  EXPECT_TRUE(banner->isShowing);
  seconds(0.1);
  EXPECT_TRUE(banner->isRealy);
  // The ad loaded in SetUp was never shown and so brought no event of its own.
  EXPECT_EQ(eventsNamed("ad_impression").size(), 1u);  // the visible banner paid once
}

TEST_F(BannerNativeTest, NativePaidValueIsScaledFromMillionths) {
  // Calls the paid handler directly, with no ad on screen: 1500000 millionths become 1.5.
  // Analytics names the unit "Native ads", while attribution gets "Native".
  native->HandleNativeAdOnPaidEvent(AdValue{1500000, "USD"});
  auto events = eventsNamed("ad_impression");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_DOUBLE_EQ(std::get<double>(events[0].params[4].value), 1.5);
  EXPECT_EQ(std::get<std::string>(events[0].params[2].value), "Native ads");
  EXPECT_EQ(std::get<std::string>(events[0].params[3].value), "Native");
  EXPECT_EQ(std::get<std::string>(events[0].params[5].value), "USD");
  ASSERT_EQ(net().attribution().reports().size(), 1u);
  EXPECT_EQ(net().attribution().reports()[0].adUnit, "Native");
}

}  // namespace
}  // namespace calmora
