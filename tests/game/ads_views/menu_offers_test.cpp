// What the menu offers leads to toys that exist: carousel cards, the random button and the
// random-toy popup pick only toys with a scene, and opening or leaving a toy still being made
// shows no interstitial.
#include "engine/scene/world.h"
#include "game/app/carousel/banner_feature.h"
#include "game/app/carousel/feature_banner_control.h"
#include "game/app/catalogue/playable_toys.h"
#include "game/app/controller.h"
#include "game/app/offers/popup_random_toy.h"
#include "game_fixture.h"

#include <set>

namespace calmora {
namespace {

class MenuOffersTest : public testing::GameFixture {
 protected:
  void toMenu() {
    boot(quickAds(0));
    ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 900));
  }
  // A catalogue toy not built yet, as a player can still find it in the grid. With every toy
  // built, a new entry in the served catalogue stands for the next one being made.
  static std::string unbuiltToy() {
    for (const auto& t : rc()->toyDatas)
      if (!toyHasScene(t.id)) return t.id;
    auto next = rc()->toyDatas.front();
    next.id = "NEXTTOY";
    rc()->toyDatas.push_back(next);
    return next.id;
  }
};

TEST_F(MenuOffersTest, CarouselCardsLeadOnlyToToysWithAScene) {
  toMenu();
  auto* carousel = eng::service<FeatureBannerControl>();
  ASSERT_NE(carousel, nullptr);
  ASSERT_EQ(carousel->bannerPfs.size(), 5u);
  EXPECT_EQ(carousel->nodes.size(), carousel->bannerPfs.size());  // one dot per card
  std::set<std::string> ids;
  for (auto& card : carousel->bannerPfs) {
    ASSERT_TRUE(card);
    auto* feature = card->getComponent<BannerFeature>();
    ASSERT_NE(feature, nullptr);
    EXPECT_TRUE(toyHasScene(feature->nameGame)) << feature->nameGame;
    ids.insert(feature->nameGame);
  }
  EXPECT_EQ(ids.size(), 5u);  // no toy featured twice
}

TEST_F(MenuOffersTest, TheRandomButtonAndTheRandomToyPopupPickOnlyBuiltToys) {
  toMenu();
  std::set<std::string> picked;
  for (int i = 0; i < 60; ++i) {
    std::string id = hub()->GetRandomGameAndToy();
    EXPECT_TRUE(toyHasScene(id)) << id;
    picked.insert(id);
  }
  EXPECT_GT(picked.size(), 3u);  // still a random pick among the built ones

  auto* popup = app->world().findObjectOfType<PopupRandomToy>();
  ASSERT_NE(popup, nullptr);
  for (int i = 0; i < 30; ++i) {
    popup->Init();
    EXPECT_TRUE(toyHasScene(popup->nameToy)) << popup->nameToy;
    popup->OnClickClose();
  }

  // Pressed by the player, the button opens a toy that plays, never the "being made" card.
  for (int i = 0; i < 3; ++i) {
    script("click BtnRandom\nframes 3");
    EXPECT_FALSE(eng::service<Controller>()->noSceneCard->activeSelf()) << hub()->nameToySelect;
    EXPECT_TRUE(toyHasScene(hub()->nameToySelect)) << hub()->nameToySelect;
    script("back\nwait-menu");
  }
}

TEST_F(MenuOffersTest, AToyWithoutASceneShowsNoInterstitialOnTheWayInOrOut) {
  boot();
  script("ad-close");
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 300));
  // Every start and every return would pay.
  rc()->configAds.StartToyCount = 1;
  rc()->configAds.HomeCount = 1;
  rc()->configAds.TimeCheckforNextAd = 0;
  const std::string unbuilt = unbuiltToy();

  script("open " + unbuilt + "\nframes 5");
  EXPECT_FALSE(adOnScreen());
  EXPECT_TRUE(eng::service<Controller>()->noSceneCard->activeSelf());
  script("back\nframes 5");
  EXPECT_FALSE(adOnScreen());
  EXPECT_TRUE(hub()->isHome);

  // A toy that plays still pays on the way in and on the way out.
  script("open POPIT\nframes 5");
  EXPECT_EQ(kindOnScreen(), AdKind::Interstitial);
  script("ad-close\nframes 5\nback\nframes 5");
  EXPECT_EQ(kindOnScreen(), AdKind::Interstitial);
}

}  // namespace
}  // namespace calmora
