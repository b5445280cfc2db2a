// The ad flows a player meets, driven through script commands as a tester would: the app-open
// ad on the loading screen, the banner at the menu, interstitials between toys.
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ads/native_ads_mediation_controller.h"
#include "game/ads/views/native_slot_view.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/design_picker_view.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/ads/views/full_screen_ad_view.h"
#include "game/app/controller.h"
#include "game_fixture.h"

#include <gmock/gmock.h>

namespace calmora {
namespace {

using ::testing::ElementsAre;

// Plays the game through script commands and checks what the player would see after each. The
// tests boot the app, close or fail the app-open ad that holds the loading screen, and wait for
// the menu before going on to banners, interstitials, native rows or rewarded videos. What is on
// screen is read from the views in the world, while the counts and the list of shown ads come from
// the app's state. The app-open ad has to be out of the way first, since the menu does not open
// before that.
class AdsFlowsTest : public testing::GameFixture {
 protected:
  FullScreenAdView* adView() { return app->world().findObjectOfType<FullScreenAdView>(); }
  // Empty when there is no view, when its screen is hidden or when it has no format label, so
  // comparing with "" also tells that no ad is showing.
  std::string adFormatShown() {
    auto* v = adView();
    return v && v->screen->activeInHierarchy() && v->format ? v->format->text() : std::string();
  }
};

TEST_F(AdsFlowsTest, TheLoadingScreenShowsATestAppOpenAdAndOpensTheMenuWhenItIsClosed) {
  boot();
  ASSERT_TRUE(app->runUntil([] { return adOnScreen(); }, 300));
  EXPECT_EQ(kindOnScreen(), AdKind::AppOpen);
  EXPECT_EQ(adFormatShown(), "Test app-open ad");
  EXPECT_TRUE(hub()->LoadingAnim->activeInHierarchy());
  app->runFor(5);  // the menu waits for the ad however long it stays
  EXPECT_FALSE(hub()->isFirstOpen);

  script("ad-close");
  EXPECT_EQ(adFormatShown(), "");
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 200));
  auto ads = state()["ads"];
  EXPECT_THAT(shownKinds(), ElementsAre("appopen"));
  EXPECT_EQ(ads["closed"], 1);
}

TEST_F(AdsFlowsTest, AFailingAppOpenAdStillOpensTheMenuAndTheBannerShowsThere) {
  auto ads = quickAds();
  boot(ads);
  for (int i = 0; i < 4; ++i) script("ads fail-next appopen");
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 600));
  EXPECT_FALSE(adOnScreen());
  auto* banner = app->world().findObjectOfType<BannerAdView>();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(app->runUntil([banner] { return banner->shown(); }, 200));
  // A collapsible banner opens expanded once; its tab folds it to the strip.
  EXPECT_TRUE(banner->expanded());
  script("click BtnBannerToggle");
  EXPECT_FALSE(banner->expanded());
  EXPECT_TRUE(banner->shown());
  EXPECT_THAT(shownKinds(), ::testing::Contains("banner"));
}

TEST_F(AdsFlowsTest, EveryThirdToyStartShowsATestInterstitial) {
  boot();
  script("ad-close");
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 200));
  rc()->configAds.HomeCount = 1000;  // only the starts ask for interstitials here
  rc()->configAds.TimeCheckforNextAd = 0;
  std::vector<int> shownAt;
  for (int start = 1; start <= 6; ++start) {
    // Starts 1 and 2 go straight to the toy, the third brings the ad, and the count begins again:
    // six starts give ads at 3 and 6.
    script("open POPIT");
    if (adOnScreen()) {
      shownAt.push_back(start);
      EXPECT_EQ(adFormatShown(), "Test interstitial");
      EXPECT_FALSE(eng::service<Controller>()->opzioni->activeInHierarchy());  // the toy waits for the close
      script("ad-close");
    }
    // Holds on both paths: at once when no ad came, and after the close when one did.
    EXPECT_TRUE(eng::service<Controller>()->opzioni->activeInHierarchy());
    // Goes back to the menu, so the next open is a new start and counts as one.
    script("back\nframes 2");
  }
  EXPECT_THAT(shownAt, ElementsAre(3, 6));
}

TEST_F(AdsFlowsTest, TheMenuShowsNativeRowsThatLoadAsTheyComeIntoView) {
  boot();
  script("ad-close");
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 200));
  app->runFor(3);
  auto* grid = app->world().find("PanelGame");
  ASSERT_NE(grid, nullptr);
  std::vector<NativeAdsMediationController*> rows;
  // Climbs from each native ad through its parents and keeps it only if the menu's grid is among
  // them, which leaves out native ads placed elsewhere.
  for (auto* s : app->world().findObjectsOfType<NativeAdsMediationController>())
    for (auto* t = &s->transform(); t; t = t->parent())
      if (&t->gameObject() == grid) {
        rows.push_back(s);
        break;
      }
  // With a single row, front and back would be the same object and the checks below would
  // contradict each other.
  ASSERT_GE(rows.size(), 2u);
  // The first row's ad is on screen and shows; one far down the grid has not even loaded.
  EXPECT_TRUE(rows.front()->panelShown);
  EXPECT_FALSE(rows.back()->isInit);
  EXPECT_FALSE(rows.back()->panelShown);
  auto* scroll = grid->getComponentInChildren<eng::ui::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  // Jumps to the far end of the grid, where the last row comes into view and begins to load.
  scroll->setNormalizedPosition({0, 0});
  app->runFor(3);
  EXPECT_TRUE(rows.back()->panelShown);
  auto* view = rows.back()->getComponent<NativeSlotView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->title->text().empty());
  EXPECT_NE(view->image->sprite(), nullptr);
}

TEST_F(AdsFlowsTest, ALockedDesignUnlocksAfterWatchingATestRewardedVideo) {
  // Registered before the script opens the scene by this name. The three pictures are one shared
  // sprite, as only their number matters here.
  eng::Templates::add("Scene/DESIGNTOY", [](eng::GameObject& root) {
    std::vector<std::shared_ptr<eng::Sprite>> pictures(3, std::make_shared<eng::Sprite>());
    buildDesignPicker(root.transform(), pictures, {.mode = "", .nameEvent = "model_DESIGNTOY"});
  });
  boot();
  script("ad-close");
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 200));
  script("open DESIGNTOY\nframes 2");
  auto* picker = app->world().findObjectOfType<DesignPicker>();
  ASSERT_NE(picker, nullptr);
  // Designs are counted from 0 here and in the button's name, but from 1 in the placement: index 2
  // is reported as DESIGNTOY_3 at the end.
  ASSERT_TRUE(picker->isLocked(2));
  script("click Design2");
  EXPECT_EQ(kindOnScreen(), AdKind::Rewarded);
  EXPECT_EQ(adFormatShown(), "Test rewarded video");
  // Clicking only brings up the video. The design stays locked until it has been watched, which
  // also selects it.
  EXPECT_TRUE(picker->isLocked(2));
  script("ad-watch");
  EXPECT_FALSE(picker->isLocked(2));
  EXPECT_EQ(picker->selected(), 2);
  EXPECT_TRUE(hub()->GetItemSkinReward(2));
  auto ads = state()["ads"];
  EXPECT_EQ(ads["rewards"], 1);
  std::vector<std::string> rewarded;
  // The list of shown ads also holds the app-open ad from the loading screen, so it is narrowed to
  // rewarded ones before comparing.
  for (auto& s : ads["shown"])
    if (s["kind"] == "rewarded") rewarded.push_back(s["placement"]);
  EXPECT_THAT(rewarded, ElementsAre("DESIGNTOY_3"));
}

TEST_F(AdsFlowsTest, BadAdScriptLinesFailWithTheReason) {
  boot();
  struct Case {
    const char* line;
    const char* why;
  } cases[] = {
      {"ads fill 1.5", "between 0 and 1"},
      {"ads fail-next popup", "unknown ad kind 'popup'"},
      {"ads refill 1", "expected 'fill' or 'fail-next'"},
      {"ad-watch 0.5", "no rewarded ad showed"},
  };
  // One booted app serves all four lines: a line that fails returns exit code 1 with its reason
  // and leaves the app able to run the next.
  for (const auto& c : cases) {
    auto r = app->runScript(c.line);
    EXPECT_EQ(r.exitCode, 1) << c.line;
    EXPECT_THAT(r.message, ::testing::HasSubstr(c.why)) << c.line;
  }
}

}  // namespace
}  // namespace calmora
