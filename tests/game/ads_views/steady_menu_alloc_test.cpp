// Once the menu has settled (banner up, carousel between switches, native slots shown, dots
// laid out every frame), its frames must not touch the heap.
#include "game/ads/inhouse/zrk_ads_views.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/carousel/feature_banner_control.h"
#include "game_fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  auto* carousel = FeatureBannerControl::instance();
  ASSERT_NE(carousel, nullptr);
  // Just after a switch has settled, so none comes during the count.
  std::string first = carousel->CentreCardId();
  ASSERT_TRUE(app->runUntil([&] { return carousel->CentreCardId() != first; }, 8 * 60));
  app->runFor(2);
  auto* banner = app->world().findObjectOfType<BannerAdView>();
  ASSERT_TRUE(banner && banner->shown());
  gAllocations = 0;
  gCounting = true;
  app->step(120);
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
}  // namespace calmora
