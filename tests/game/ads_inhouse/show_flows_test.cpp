// Showing in-house ads: kinds by screen shape, the show and click reports, the views'
// countdowns, the video's reward, and which redirect addresses are opened.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "inhouse_fixture.h"

#include <algorithm>

namespace calmora {
namespace {

using testing::InHouseFixture;

// The actions the backend received, as {act, type} pairs.
std::vector<std::pair<int, int>> actionsOf(const nlohmann::json& listed) {
  // The order of arrival is kept, so callers whose reports go out side by side sort the pairs
  // before comparing.
  std::vector<std::pair<int, int>> out;
  for (const auto& a : listed) out.emplace_back(a["action"]["act"].get<int>(), a["action"]["type"].get<int>());
  return out;
}

template <typename View>
View* liveView(eng::World& w) {
  // The search may also turn up views that were never opened, such as templates; only a view that
  // has run its start counts as showing. Callers therefore step a frame between showing an ad and
  // looking for it.
  for (View* v : w.findObjectsOfType<View>())
    if (v->hasStarted()) return v;
  return nullptr;
}

// What a countdown showed, one entry per change, until the close button appeared.
struct Countdown {
  std::vector<std::string> texts;
  // Negative means the close button has not been seen yet; the sampling loops run on that
  // condition, and a value still negative afterwards fails the lower bound.
  double closableAfter = -1;  // seconds of real time
};

TEST_F(InHouseFixture, KindsFollowTheScreenShapeAndEveryShowIsReported) {
  start();
  filled();
  struct Case {
    int width, height;
    int interstitial, video;
  };
  // The square screen is the boundary case: 800x800 takes the landscape kinds 5 and 7, so only a
  // screen taller than it is wide gets 4 and 6.
  const Case cases[] = {{540, 960, 4, 6}, {800, 800, 5, 7}, {960, 540, 5, 7}};
  std::vector<std::pair<int, int>> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    eng::Screen::setSize(c.width, c.height);
    int shown = 0;
    controller->OnShowInterstitialAd([&](const ZRKAdsData& d) { shown = d.type; });
    EXPECT_EQ(shown, c.interstitial);
    controller->OnShowVideoAd([&](const ZRKAdsData& d) { shown = d.type; });
    EXPECT_EQ(shown, c.video);
    // Act 1 is the report of a show. Three screens with two ads each make six expected pairs,
    // among them {1, 5} and {1, 7} twice, so a report sent twice or left out changes the list.
    expected.insert(expected.end(), {{1, c.interstitial}, {1, c.video}});
  }
  // The reports are still on their way when the show calls return; the backend's list is complete
  // only once no request is in flight.
  settle();
  // Sent side by side, so they may arrive in any order.
  auto listed = this->listed("/sdk/actions");
  auto got = actionsOf(listed);
  std::sort(got.begin(), got.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(got, expected);
  EXPECT_EQ(listed[0]["action"]["campId"], services::AdsCampaignFeature::kCampaignId);
  EXPECT_EQ(listed[0]["token"], "issued");
}

TEST_F(InHouseFixture, AMissingKindRaisesLoadFailAndAsksAgainWithoutReportingAShow) {
  std::string url = emulator.baseUrl() + services::AdsCampaignFeature::kCreativesPrefix + "calmora_icon.png";
  nlohmann::json items = nlohmann::json::array({{{"type", 1}, {"url", url}, {"name", "icon.png"}}});
  // Set before the start, because the login fetches the campaign by itself. With only an icon in
  // the answer, every other kind stays missing from the store.
  ads->setCampaignAnswer(nlohmann::json{{"id", "icons-only"}, {"ads", items}, {"targetUrl", "https://t.test"}}.dump());
  start();
  ASSERT_TRUE(pumpUntil([&] { return controller->GetAdsData(1).has_value(); }));
  settle();
  std::vector<std::string> failures;
  auto id = ZRKAdsController::OnAdLoadFailEvent.add([&](const std::exception& e) { failures.push_back(e.what()); });
  bool opened = false;
  // Counted after the login's own request has settled, so the one extra request further down
  // belongs to the failed show.
  std::size_t asked = ads->campaignRequests();
  // Kind 2 has no entry, so the callback must stay silent and the failure arrives through the
  // event instead.
  controller->ShowAd(2, [&](const ZRKAdsData&) { opened = true; });
  settle();
  EXPECT_EQ(failures, std::vector<std::string>{"Load Ad Banner failed"});
  EXPECT_FALSE(opened);
  EXPECT_EQ(ads->campaignRequests(), asked + 1);
  EXPECT_EQ(listed("/sdk/actions").size(), 0u);
  EXPECT_FALSE(controller->IsInterstitialAdsReady());
  EXPECT_FALSE(controller->IsVideoRewardAdsReady());
  ZRKAdsController::OnAdLoadFailEvent.remove(id);
}

TEST_F(InHouseFixture, AViewThatCannotOpenRaisesOpenFailAndTheShowIsStillReported) {
  start();
  filled();
  // The creative is in the store, so the lookup succeeds and the failure comes later, when there
  // is no view to open. That is why this case raises the open-fail event and not the load-fail
  // one.
  controller->verticalInterstitialAdsTemplate = nullptr;
  std::vector<std::string> failures;
  int opened = 0;
  ZRKAdsController::OnAdOpenFailEvent.add([&](const ZRKAdsData& d, const std::exception& e) {
    failures.push_back(ZRKAdsTypeName(d.type) + ": " + e.what());
  });
  ZRKAdsController::OnAdOpenedEvent.add([&](const ZRKAdsData&) { ++opened; });
  std::size_t asked = ads->campaignRequests();
  controller->ShowInterstitial();
  settle();
  EXPECT_EQ(failures, std::vector<std::string>{"AdFullPortrait: no interstitial view to show the ad in"});
  EXPECT_EQ(opened, 0);
  // The show is reported as {1, 4} even though no view appeared, and the opened event did not
  // fire.
  EXPECT_EQ(actionsOf(listed("/sdk/actions")), (std::vector<std::pair<int, int>>{{1, 4}}));
  // A failed opening also asks for the campaign once more, as a missing kind does.
  EXPECT_EQ(ads->campaignRequests(), asked + 1);
  ZRKAdsController::OnAdOpenFailEvent.clear();
  ZRKAdsController::OnAdOpenedEvent.clear();
}

TEST_F(InHouseFixture, InterstitialCountsDownFiveSecondsReportsOneClickAndOpensTheTargetEachTime) {
  start();
  filled();
  int opened = 0, closed = 0;
  ZRKAdsController::OnAdOpenedEvent.add([&](const ZRKAdsData&) { ++opened; });
  ZRKAdsController::OnAdCloseEvent.add([&](const ZRKAdsData&) { ++closed; });
  ASSERT_TRUE(controller->IsInterstitialAdsReady());
  controller->ShowInterstitial();
  // One step lets the new view start; before that liveView would pass it over.
  frame();
  auto* view = liveView<ZRKInterstitialAds>(ctx->world());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(view->adsData);
  EXPECT_EQ(view->adsData->type, 4);  // the default screen is portrait
  ASSERT_TRUE(view->adsImage && view->adsImage->texture());
  EXPECT_EQ(view->adsImage->texture()->height(), 960);  // the creative itself

  Countdown seen;
  // Samples the view every 0.05 s of fake time and gives up after 7 s, so a close button that
  // never appears ends the loop with closableAfter still at -1. A text is added only when it
  // differs from the last one, which turns some twenty samples a second into one entry.
  for (double t = 0; t < 7 && seen.closableAfter < 0; t += 0.05) {
    std::string text = view->countDownText->text();
    // The text counts only while its circle is visible, so whatever the label holds after the
    // countdown is not recorded.
    if (view->countDownCircle->gameObject().activeInHierarchy() && (seen.texts.empty() || seen.texts.back() != text))
      seen.texts.push_back(text);
    if (view->closeBtn->activeInHierarchy()) seen.closableAfter = t;
    frame(0.05);
  }
  EXPECT_EQ(seen.texts, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_GT(seen.closableAfter, 4.99);  // the frame times add up with rounding
  EXPECT_LT(seen.closableAfter, 5.2);

  // Through the view's own button, twice.
  auto* open = ctx->world().find("BtnOpenInHouseAd");
  ASSERT_NE(open, nullptr);
  // Each click opens the target again, but only the first is reported: two addresses and a single
  // {2, 4} are expected below.
  for (int i = 0; i < 2; ++i) open->getComponent<eng::ui::Button>()->onClick.invoke();
  settle();
  EXPECT_EQ(platform.openedUrls(), (std::vector<std::string>{services::AdsCampaignFeature::kTargetUrl,
                                                              services::AdsCampaignFeature::kTargetUrl}));
  EXPECT_EQ(actionsOf(listed("/sdk/actions")), (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}}));

  view->closeBtn->getComponent<eng::ui::Button>()->onClick.invoke();
  // The closed view is looked for only after a further step, so that its removal can take effect.
  frame();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(liveView<ZRKInterstitialAds>(ctx->world()), nullptr);
  ZRKAdsController::OnAdOpenedEvent.clear();
  ZRKAdsController::OnAdCloseEvent.clear();
}

TEST_F(InHouseFixture, VideoCountsDownTenSecondsAndRewardsOnlyWhenWatched) {
  start();
  filled();
  // The shape has to be set before the show, since it decides the kind: 960x540 gives type 7,
  // whose still is 640 wide.
  eng::Screen::setSize(960, 540);
  int rewards = 0, early = 0;
  ASSERT_TRUE(controller->IsVideoRewardAdsReady());
  controller->ShowVideoAds([&] { ++rewards; }, [&] { ++early; });
  frame();
  auto* view = liveView<ZRKVideoAds>(ctx->world());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->adsData->type, 7);
  ASSERT_TRUE(view->videoPlayer && view->videoPlayer->isPlaying());
  EXPECT_EQ(view->videoPlayer->picture->texture()->width(), 640);  // the landscape still

  Countdown seen;
  for (double t = 0; t < 12 && seen.closableAfter < 0; t += 0.05) {
    // Checked at every sample, so the install button may appear neither before nor after the close
    // button.
    EXPECT_EQ(view->installBtn->activeInHierarchy(), view->closeBtn->activeInHierarchy());
    std::string text = view->countDownText->text();
    if (view->countDownCircle->gameObject().activeInHierarchy() && (seen.texts.empty() || seen.texts.back() != text))
      seen.texts.push_back(text);
    if (view->closeBtn->activeInHierarchy()) seen.closableAfter = t;
    frame(0.05);
  }
  EXPECT_EQ(seen.texts, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_GT(seen.closableAfter, 9.99);
  EXPECT_FALSE(view->videoPlayer->isPlaying());  // the progress bar ran its length
  view->closeBtn->getComponent<eng::ui::Button>()->onClick.invoke();
  frame();
  // Closing after the full countdown pays the reward and leaves the other callback alone; the two
  // exclude each other.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(early, 0);
  EXPECT_EQ(liveView<ZRKVideoAds>(ctx->world()), nullptr);

  // Closed before its countdown ran out (only possible from code): the closed callback alone.
  controller->ShowVideoAds([&] { ++rewards; }, [&] { ++early; });
  frame();
  view = liveView<ZRKVideoAds>(ctx->world());
  ASSERT_NE(view, nullptr);
  // 60 steps of 0.05 s make 3 s of the ten, so the countdown is still running when the view is
  // closed.
  for (int i = 0; i < 60; ++i) frame(0.05);
  view->OnClickClose();
  frame();
  // The totals carry over from the first showing: the reward count stays at 1 and only the early
  // count moves.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(early, 1);
}

TEST_F(InHouseFixture, OnlyHttpHttpsAndMarketRedirectsAreOpened) {
  // No login is needed: each ad is handed to the click handler directly, without passing through
  // the store.
  start(false);
  // The platform would open these: the ad's own check refuses them anyway.
  platform.urlPolicy().allowScheme("intent");
  platform.urlPolicy().allowScheme("file");
  platform.urlPolicy().allowScheme("javascript");
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://calmora.app/more", true},
      {"http://calmora.app/more", true},
      {"market://details?id=com.calmora.more", true},
      {"MARKET://details?id=com.calmora.more", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"https://", false},
      {"", false},
  };
  int clicks = 0;
  ZRKAdsController::OnAdClickEvent.add([&](const ZRKAdsData&) { ++clicks; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::size_t before = platform.openedUrls().size();
    controller->OnClickAd(ZRKAdsData("c", 4, "f.png", c.url));
    // Compares with the count taken just before the click, as addresses opened by earlier rows
    // stay in the list.
    EXPECT_EQ(platform.openedUrls().size(), before + (c.opened ? 1 : 0));
    EXPECT_EQ(IsAllowedRedirect(c.url), c.opened);
  }
  // The click event fires for all nine rows, refused addresses included; the check holds back only
  // the opening.
  EXPECT_EQ(clicks, static_cast<int>(std::size(cases)));
  ZRKAdsController::OnAdClickEvent.clear();
}

TEST_F(InHouseFixture, TheIconShowsAfterItsDelayAndReportsItsFirstClickOnly) {
  start();
  filled();
  auto& canvas = eng::ui::makeCanvas("Menu");
  auto& icon = BuildInHouseIcon(canvas.transform(), 120);
  frame();
  // The menu hides for a toy after 5 s: the wait starts again when it shows.
  for (int i = 0; i < 100; ++i) frame(0.05);
  canvas.gameObject().setActive(false);
  // 200 steps are 10 s with the menu hidden. If hidden time counted, or the first 5 s were kept,
  // the icon would already show at the 9.5 s check below.
  for (int i = 0; i < 200; ++i) frame(0.05);
  canvas.gameObject().setActive(true);
  for (int i = 0; i < 190; ++i) frame(0.05);  // 9.5 s
  EXPECT_FALSE(icon.tile->activeInHierarchy());
  // Another second brings the visible time to 10.5 s, so the delay must end between 9.5 s and 10.5
  // s. The margin absorbs the rounding of summed steps.
  for (int i = 0; i < 20; ++i) frame(0.05);
  ASSERT_TRUE(icon.tile->activeInHierarchy());
  ASSERT_TRUE(icon.adsImage->texture());
  EXPECT_EQ(icon.adsImage->texture()->width(), 192);
  settle();  // the show report first
  // One click through the button and one by direct call; together they yield the single {2, 1}
  // expected below.
  icon.gameObject().getComponent<eng::ui::Button>()->onClick.invoke();
  icon.OnClickAds();
  settle();
  EXPECT_EQ(actionsOf(listed("/sdk/actions")), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
  EXPECT_TRUE(platform.openedUrls().empty());  // the icon opens nothing itself

  // Without an icon in the store the icon takes itself away.
  ASSERT_TRUE(eng::files::remove(dir / kAdsFolderName / controller->GetAdsData(1)->fileName));
  auto& second = BuildInHouseIcon(canvas.transform(), 120);
  for (int i = 0; i < 210; ++i) frame(0.05);
  EXPECT_FALSE(second.gameObject().activeSelf());
}

}  // namespace
}  // namespace calmora
