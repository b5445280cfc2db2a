#pragma once
// The whole hub in a headless engine (see HubBoot): ads filling at once (fill chosen per test)
// and a data folder that survives restarts. Toy scenes are templates the test registers.
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/ads/ads_hub_bridge.h"
#include "game/app/game_boot.h"
#include "game/services/hub_bridge.h"
#include "tests/support/hub_boot.h"

#include <string>

namespace calmora::testing {

class HubFixture : public ::testing::Test, public HubBoot {
 protected:
  void SetUp() override { setUpBoot("calmora-hub-", 256); }
  void TearDown() override { tearDownBoot(); }

  // Starts the game (again, on the same data folder) at local time `now`, with ads filling at
  // `fill` (negative: no ad services at all).
  void boot(double fill = 1, std::string now = "2024-03-01T10:00:00") {
    fill_ = fill;
    launch(instantAds(fill < 0 ? 0 : fill), eng::testing::HeadlessConfig{.localNow = std::move(now)},
           [](eng::Engine& e) { bootGame(e); });
    if (fill >= 0) addAdServices();
  }

  // Runs the loading screen to the menu, once the mediation (when there is one) has started
  // and loaded its first ads; opening the menu sets the time scale back to 1.
  void openMenu() {
    ASSERT_TRUE(app->runUntil([] { return hub()->isConnected; }, 60));
    // The configuration has been read by now; tests adjust it from here on.
    rc()->configAds.TimeCheckforNextAd = 0;
    configure();
    if (auto* m = eng::service<MediationController>(); m && fill_ > 0) {
      ASSERT_TRUE(app->runUntil([m] { return m->CheckInter() && m->CheckReward(); }, 120));
    }
    hub()->OpenAdsConplete();
    ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 200));
    // An app-open ad that loaded meanwhile is closed, as the player would.
    while (closeAd()) {
    }
  }

  virtual void configure() {}

  bool popupShown(const std::string& name) {
    auto* o = app->world().find(name);
    return o && o->activeInHierarchy();
  }

  double fill_ = 1;
};

}  // namespace calmora::testing
