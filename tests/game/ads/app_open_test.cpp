#include "game/ads/ads_activity.h"
#include "game/ads/app_open_ad_controller.h"
#include "game/ads/ads_report.h"
#include "game/ads/collapsible_banner.h"
#include "game/ads/mediation_controller.h"
#include "ads_fixture.h"

#include <gmock/gmock.h>

namespace calmora {
namespace {

class AppOpenTest : public testing::AdsFixture {
 protected:
  AppOpenAdController& make() {
    auto& obj = ctx->world().createObject("Ads");
    obj.addComponent<MediationController>();
    banner = &obj.addComponent<CollapsibleBanner>();
    auto& open = obj.addComponent<AppOpenAdController>();
    // The hub marks its menu open through the app-open controller.
    eng::service<AdsHubBridge>()->openAdsComplete = [this, p = &open] {
      ++menuOpened;
      menu = true;
      p->SetFirstOpen();
    };
    eng::service<AdsHubBridge>()->isFirstOpen = [this] { return menu; };
    return open;
  }
  bool menu = false;
  CollapsibleBanner* banner = nullptr;
};

TEST_F(AppOpenTest, FourFailedLoadsBeforeTheMenuOpenItWithoutAnAd) {
  auto& open = make();
  for (int i = 0; i < 4; ++i) net().failNext(AdKind::AppOpen);
  open.LoadAd();
  seconds(1);
  EXPECT_EQ(loadsOf(AdKind::AppOpen).size(), 4u);  // the first load and three immediate reloads
  EXPECT_EQ(menuOpened, 1);
  EXPECT_TRUE(eng::log::capture().contains("No open ads. call loading"));
  seconds(5);
  EXPECT_EQ(loadsOf(AdKind::AppOpen).size(), 4u);  // no retry once the menu is open
  EXPECT_FALSE(adOnScreen());
}

TEST_F(AppOpenTest, TheFirstAdShowsDuringLoadingAndItsCloseOpensTheMenuOnce) {
  auto& open = make();
  open.LoadAd();
  seconds(0.05);
  EXPECT_THAT(statuses, ::testing::Contains("Showing App Open Ads"));
  EXPECT_TRUE(open.isShowAd);
  EXPECT_TRUE(open.overlayShown());
  seconds(0.1);  // the 0.1 s wait under the overlay
  ASSERT_TRUE(adOnScreen());
  EXPECT_TRUE(open.isFirstOpen);
  seconds(2.1);
  ASSERT_TRUE(closeAdOnScreen());
  seconds(0.1);
  EXPECT_EQ(menuOpened, 1);
  EXPECT_FALSE(open.overlayShown());
  EXPECT_FALSE(open.isShowAd);
  EXPECT_TRUE(open.appOpenAd);  // reloaded, kept for the next return to the app

  // The next ad, after a return to the app, does not end the loading screen again.
  ctx->setPaused(true);
  ctx->setPaused(false);
  seconds(0.2);
  ASSERT_TRUE(adOnScreen());
  closeAdOnScreen();
  seconds(1.2);
  EXPECT_EQ(menuOpened, 1);
  EXPECT_TRUE(banner->isShowing);  // the menu is open: the banner comes back after the ad
}

// The loading bar may end while the first ad is still up; it reloads, letting that ad go. The
// ad's close must still take the overlay away, or the player faces it for good.
TEST_F(AppOpenTest, AnAdLetGoWhileOnScreenStillEndsTheShowWhenClosed) {
  auto& open = make();
  open.LoadAd();
  seconds(0.2);
  ASSERT_TRUE(adOnScreen());
  open.LoadAd();  // what the end of the 15-second bar does
  eng::service<AdsHubBridge>()->openAdsComplete();
  seconds(0.1);
  ASSERT_TRUE(adOnScreen());
  ASSERT_TRUE(closeAdOnScreen());
  seconds(0.1);
  EXPECT_FALSE(open.overlayShown());
  EXPECT_FALSE(open.isShowAd);
  EXPECT_EQ(menuOpened, 1);
}

TEST_F(AppOpenTest, ReturningToTheAppShowsAtMostOneAdAndNeedsAConnection) {
  auto& open = make();
  menu = true;
  open.SetFirstOpen();
  open.LoadAd();
  seconds(0.1);
  ASSERT_TRUE(open.appOpenAd);
  EXPECT_FALSE(adOnScreen());  // after the menu, a loaded ad waits for a return

  ctx->setPaused(true);
  ctx->setPaused(false);
  seconds(0.05);
  ctx->setPaused(true);
  ctx->setPaused(false);  // a second return while the first ad opens
  seconds(0.3);
  ASSERT_TRUE(adOnScreen());
  ctx->setPaused(true);
  ctx->setPaused(false);  // and one while it is on screen
  seconds(0.3);
  EXPECT_EQ(AdsActivity::current()->shown().size(), 1u);
  closeAdOnScreen();
  seconds(0.2);

  online = false;
  size_t loads = loadsOf(AdKind::AppOpen).size();
  statuses.clear();
  ctx->setPaused(true);
  ctx->setPaused(false);
  seconds(0.3);
  EXPECT_FALSE(adOnScreen());
  EXPECT_THAT(statuses, ::testing::ElementsAre("Not Show App Open Ads"));
  EXPECT_EQ(loadsOf(AdKind::AppOpen).size(), loads + 1);
}

}  // namespace
}  // namespace calmora
