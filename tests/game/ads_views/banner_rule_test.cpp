// The collapsible test banner as a player meets it: expanded once after start and never again,
// never taller than a quarter of the window, folded over a toy, and the grid's last row clear
// of its folded strip.
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ads/collapsible_banner.h"
#include "game/ads/local/local_network_ads_sdk.h"
#include "game/ads/native_ads_controller.h"
#include "game/app/fortune/fortune_cookie_offer.h"
#include "game/services/data_controller.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/catalogue/tab_toy_panel.h"
#include "game/app/catalogue/toy_container.h"
#include "game_fixture.h"

#include <algorithm>
#include <map>

namespace calmora {
namespace {

class BannerRuleTest : public testing::GameFixture {
 protected:
  BannerAdView* banner() { return app->world().findObjectOfType<BannerAdView>(); }
  // The menu is up with the first banner of the run on screen.
  void toMenuWithBanner() {
    boot();
    for (int i = 0; i < 4; ++i) script("ads fail-next appopen");
    ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 600));
    ASSERT_NE(banner(), nullptr);
    ASSERT_TRUE(app->runUntil([this] { return banner()->shown(); }, 200));
  }
  // The rectangle's top and bottom in screen pixels, whatever its canvas' render mode.
  static std::pair<float, float> screenSpan(const eng::ui::RectTransform& r) {
    auto* canvas = r.gameObject().getComponentInParent<eng::ui::Canvas>();
    eng::CameraMath math;
    EXPECT_TRUE(canvas && canvas->rootCanvas()->eventMath(math));
    float lo = 1e9f, hi = -1e9f;
    for (const auto& c : r.worldCorners()) {
      float y = math.worldToScreenPoint(c).y;
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
    return {hi, lo};
  }
  static float top(const eng::ui::RectTransform& r) { return screenSpan(r).first; }
  static float bottom(const eng::ui::RectTransform& r) { return screenSpan(r).second; }
};

TEST_F(BannerRuleTest, OnlyTheFirstBannerAfterStartOpensExpanded) {
  toMenuWithBanner();
  EXPECT_TRUE(banner()->expanded());
  script("click BtnBannerToggle");
  EXPECT_FALSE(banner()->expanded());

  // A new view and load, as a reconnect or a load after a failure makes: it shows folded.
  auto* ctrl = eng::service<CollapsibleBanner>();
  ASSERT_NE(ctrl, nullptr);
  auto before = ctrl->bannerView;
  ctrl->LoadAd();
  ctrl->ShowAd();
  ASSERT_NE(ctrl->bannerView, before);
  auto* fresh = net().network().currentBanner().get();
  ASSERT_TRUE(app->runUntil([this, fresh] { return fresh->loaded() && banner()->shown(); }, 200));
  app->step(5);
  EXPECT_FALSE(banner()->expanded());
  // The player may still open it by its tab.
  script("click BtnBannerToggle");
  EXPECT_TRUE(banner()->expanded());
}

TEST_F(BannerRuleTest, ExpandedItTakesAtMostAQuarterOfAnyWindow) {
  for (auto size : {eng::testing::ScreenSize{540, 960}, eng::testing::ScreenSize{1280, 720},
                    eng::testing::ScreenSize{720, 1280}, eng::testing::ScreenSize{1920, 1080}}) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    screen = size;
    toMenuWithBanner();
    ASSERT_TRUE(banner()->expanded());
    const auto& panel = *banner()->panel.get();
    float tall = top(panel) - bottom(panel);
    EXPECT_GT(tall, 0);
    EXPECT_LE(tall + (top(eng::ui::rectOf(banner()->toggle->gameObject())) - top(panel)), 0.25f * size.height);
  }
}

TEST_F(BannerRuleTest, AToyGetsTheFoldedStripWithNoTabToOpenIt) {
  toMenuWithBanner();
  ASSERT_TRUE(banner()->expanded());
  script("open POPIT");
  app->step(2);
  EXPECT_TRUE(banner()->shown());
  EXPECT_FALSE(banner()->expanded());
  EXPECT_FALSE(banner()->toggle->gameObject().activeInHierarchy());
  banner()->OnClickToggle();  // nothing to press, and the handler refuses too
  app->step(2);
  EXPECT_FALSE(banner()->expanded());

  script("back");
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 300));
  ASSERT_TRUE(app->runUntil([this] { return banner()->shown(); }, 200));
  app->step();
  EXPECT_TRUE(banner()->toggle->gameObject().activeInHierarchy());
  EXPECT_FALSE(banner()->expanded());  // coming back does not open it again
}

TEST_F(BannerRuleTest, TheGridsLastRowScrollsClearOfTheFoldedStrip) {
  for (auto size : {eng::testing::ScreenSize{540, 960}, eng::testing::ScreenSize{1280, 720}}) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    screen = size;
    toMenuWithBanner();
    script("banner-collapse");
    auto* grid = app->world().find("ToyPanel");
    ASSERT_NE(grid, nullptr);
    auto* scroll = grid->getComponentInParent<eng::ui::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    scroll->setNormalizedPosition({0, 0});
    app->step(10);
    auto* panel = grid->getComponent<TabToyPanel>();
    ASSERT_NE(panel, nullptr);
    float lowest = 1e9f;
    for (auto& row : panel->listToyContainers)
      if (row && row->gameObject().activeInHierarchy())
        lowest = std::min(lowest, bottom(eng::ui::rectOf(row->gameObject())));
    ASSERT_LT(lowest, 1e9f);
    EXPECT_GE(lowest, top(eng::ui::rectOf(banner()->toggle->gameObject())));
  }
}

TEST_F(BannerRuleTest, ClosingTheFortuneCookieOfferTakesItsNativeAdAndBringsTheBannerBack) {
  toMenuWithBanner();
  rc()->configAds.fortuneCookiesOn = true;
  rc()->configAds.TimeCheckforNextFortune = 0;
  eng::service<DataController>()->gameData.fortuneCookiesDayReward = 0;
  eng::service<FortuneCookieOffer>()->CheckFortuneCookies();
  app->runFor(0.5);
  auto* native = eng::service<NativeAdsController>();
  ASSERT_NE(native, nullptr);
  ASSERT_TRUE(native->isShowAd);
  EXPECT_FALSE(banner()->shown());
  script("click BtnCloseCookie");
  app->runFor(0.5);
  EXPECT_FALSE(native->isShowAd);
  EXPECT_TRUE(banner()->shown());
}

TEST_F(BannerRuleTest, ATestAdIsOneCreativeWhereverItShows) {
  toMenuWithBanner();
  // Every native ad with a headline carries that headline's advertiser and pictures, and the
  // banner with the same headline names the same advertiser.
  std::map<std::string, std::string> advertiserOf;
  std::map<std::string, std::vector<uint8_t>> pictureOf;
  for (uint32_t seed = 0; seed < 64; ++seed) {
    LocalNativeAd ad(net(), seed * 7919u);
    auto images = ad.getImageTextures();
    ASSERT_FALSE(images.empty());
    auto a = advertiserOf.emplace(ad.getHeadlineText(), ad.getAdvertiserText()).first;
    EXPECT_EQ(a->second, ad.getAdvertiserText()) << ad.getHeadlineText();
    auto p = pictureOf.emplace(ad.getHeadlineText(), images.front().rgba).first;
    EXPECT_TRUE(p->second == images.front().rgba) << ad.getHeadlineText();
  }
  EXPECT_GE(advertiserOf.size(), 4u);
  const std::string headline = banner()->headline->text();
  ASSERT_TRUE(advertiserOf.count(headline)) << headline;
  EXPECT_NE(banner()->caption->text().find(advertiserOf.at(headline)), std::string::npos) << banner()->caption->text();
}

}  // namespace
}  // namespace calmora
