// The feature carousel in the menu: automatic switches with the native card on every fourth in
// a row, wrapping at both ends, drags that switch through the centre zone, and the pause while
// a toy runs.
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/ui/theme.h"
#include "game/ads/native_ads_mediation_controller.h"
#include "game/app/carousel/banner_feature.h"
#include "game/app/carousel/feature_banner_control.h"
#include "game_fixture.h"

#include <gmock/gmock.h>

namespace calmora {
namespace {

using ::testing::ElementsAre;

class CarouselTest : public testing::GameFixture {
 protected:
  FeatureBannerControl& menu() {
    boot();
    script("ad-close");
    EXPECT_TRUE(app->runUntil([] { return menuShown(); }, 200));
    auto* c = eng::service<FeatureBannerControl>();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // Lets a switch finish (slide and pause) before the next.
  void settle() { app->runFor(1.3); }
  std::string centre() { return state()["carousel"]; }
  // The dot drawn in the accent colour, -1 when none is.
  static int litDot() {
    int lit = -1;
    const auto& nodes = eng::service<FeatureBannerControl>()->nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
      auto* img = nodes[i] ? nodes[i]->getComponent<eng::ui::Image>() : nullptr;
      if (img && img->color() == theme::palette().accent) {
        EXPECT_EQ(lit, -1) << "two dots lit";
        lit = static_cast<int>(i);
      }
    }
    return lit;
  }
  // The featured toys' ids in show order (the built toys the carousel picked).
  static std::vector<std::string> cards() {
    std::vector<std::string> ids;
    for (auto& card : eng::service<FeatureBannerControl>()->bannerPfs)
      if (auto* f = card ? card->getComponent<BannerFeature>() : nullptr) ids.push_back(f->nameGame);
    EXPECT_EQ(ids.size(), 5u);
    ids.resize(5);
    return ids;
  }
  // A finger on the centre card, moved through these horizontal places (viewport units), then
  // lifted; then the switch it started settles.
  static std::string drag(std::initializer_list<float> xs) {
    std::string s = "press 0 0.5 0.745\nframes 2\n";
    for (float x : xs) s += "move 0 " + std::to_string(x) + " 0.745\nframes 2\n";
    return s + "release 0\nwait 1.3";
  }
};

TEST_F(CarouselTest, AutomaticSwitchesBringTheNextCardsAndTheNativeCardOnTheFourth) {
  auto& c = menu();
  const auto k = cards();
  EXPECT_EQ(centre(), k[0]);
  EXPECT_EQ(litDot(), 0);
  std::vector<std::string> seen;
  std::vector<int> dots;
  for (int i = 0; i < 5; ++i) {
    std::string before = c.CentreCardId();
    ASSERT_TRUE(app->runUntil([&] { return c.CentreCardId() != before; }, 8 * 60)) << i;
    seen.push_back(c.CentreCardId());
    dots.push_back(litDot());
  }
  EXPECT_THAT(seen, ElementsAre(k[1], k[2], k[3], "NATIVE", k[4]));
  EXPECT_EQ(c.countNativeRight, 1);
  // Each featured card lights its own dot, also after the native card, which lights none.
  EXPECT_THAT(dots, ElementsAre(1, 2, 3, -1, 4));
  // The native card's slot loaded and showed its ad while it was in the centre.
  auto shown = state()["ads"]["shown"];
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](auto& s) { return s["kind"] == "native"; }));
}

TEST_F(CarouselTest, SwitchingWrapsAtBothEndsOfFiveCards) {
  auto& c = menu();
  const auto ids = cards();
  struct Case {
    int from;
    bool right;
    std::string to;
  } cases[] = {{4, true, ids[0]}, {0, false, ids[4]}, {2, true, ids[3]}, {2, false, ids[1]}};
  for (const auto& k : cases) {
    c.idBannerSpawn = k.from;
    c.Init();
    if (k.right) c.SwitchRight();
    else c.SwitchLeft();
    settle();
    EXPECT_EQ(centre(), k.to) << "from " << k.from << (k.right ? " right" : " left");
    int dot = litDot();
    ASSERT_GE(dot, 0) << "from " << k.from;
    EXPECT_EQ(ids[static_cast<size_t>(dot)], k.to) << "from " << k.from;
  }
}

TEST_F(CarouselTest, AlternatingSwitchesNeverBringTheNativeCard) {
  auto& c = menu();
  for (int i = 0; i < 11; ++i) {
    if (i % 2) c.SwitchLeft();
    else c.SwitchRight();
    settle();
    EXPECT_NE(centre(), FeatureBannerControl::kNativeId) << i;
  }
  // Four to the left in a row do bring it, on the fourth.
  for (int i = 0; i < 4; ++i) {
    c.SwitchLeft();
    settle();
    EXPECT_EQ(centre() == FeatureBannerControl::kNativeId, i == 3) << i;
  }
}

TEST_F(CarouselTest, DraggingTheCardOutOfTheCentreSwitchesThatWay) {
  menu();
  const auto k = cards();
  // Drag right: the previous card comes in from the left.
  script(drag({0.55f, 0.7f, 0.9f}));
  EXPECT_EQ(centre(), k[4]);
  script(drag({0.45f, 0.3f, 0.1f}));
  EXPECT_EQ(centre(), k[0]);
  // A short drag that stays in the zone switches nothing.
  script(drag({0.53f, 0.56f}));
  EXPECT_EQ(centre(), k[0]);
}

TEST_F(CarouselTest, ItStandsStillWhileAToyRunsAndWaitsAFullRoundAfterComingBack) {
  auto& c = menu();
  const auto k = cards();
  script("open POPIT");
  EXPECT_TRUE(c.isNotMove);
  app->runFor(20);
  script("back");
  EXPECT_FALSE(c.isNotMove);
  app->runFor(c.timeRateSwipe - 0.5);
  EXPECT_EQ(centre(), k[0]);
  app->runFor(1.5);
  EXPECT_EQ(centre(), k[1]);
}

}  // namespace
}  // namespace calmora
