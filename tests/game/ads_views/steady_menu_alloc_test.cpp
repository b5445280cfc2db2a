// Once the menu has settled (banner up, carousel between switches, native slots shown, dots
// laid out every frame), its frames must not touch the heap.
#include "tests/support/heap_watch.h"
#include "game/ads/inhouse/zrk_ads_views.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/carousel/feature_banner_control.h"
#include "game_fixture.h"

namespace calmora {
namespace {

class SteadyMenuTest : public testing::GameFixture {};

TEST_F(SteadyMenuTest, ASettledMenuWithItsAdsAllocatesNothingPerFrame) {
  boot();
  script("ad-close");
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 200));
  // The in-house icon comes in once, some seconds after the start: count after that too.
  ASSERT_TRUE(app->runUntil(
      [&] {
        for (auto* icon : app->world().findObjectsOfType<ZRKAdsIcon>())
          if (!icon->tile || !icon->tile->activeInHierarchy()) return false;
        return true;
      },
      20 * 60));
  auto* carousel = eng::service<FeatureBannerControl>();
  ASSERT_NE(carousel, nullptr);
  // Just after a switch has settled, so none comes during the count.
  std::string first = carousel->CentreCardId();
  ASSERT_TRUE(app->runUntil([&] { return carousel->CentreCardId() != first; }, 8 * 60));
  app->runFor(2);
  auto* banner = app->world().findObjectOfType<BannerAdView>();
  ASSERT_TRUE(banner && banner->shown());
  calmora::testing::HeapWatch watch;
  app->step(120);
  EXPECT_EQ(watch.allocations(), 0);
}

}  // namespace
}  // namespace calmora
