#pragma once
// The whole game in a headless engine (see HubBoot) with every toy's scene, the ads set per
// test. Scripts run against it and the run report's state is read back as JSON.
#include "game/app/game_boot.h"
#include "game/toys/toys.h"
#include "tests/support/hub_boot.h"

#include <optional>
#include <string>
#include <vector>

namespace calmora::testing {

class GameFixture : public ::testing::Test, public HubBoot {
 protected:
  void SetUp() override { setUpBoot("calmora-adsviews-"); }
  void TearDown() override { tearDownBoot(); }

  // Ads that fill at once, with short countdowns (2 s, rewarded 3 s).
  static LocalAdsConfig quickAds(double fill = 1) {
    LocalAdsConfig c;
    c.fill = fill;
    c.latency = 0.1;
    c.init = 0.1;
    c.countdown = 2;
    c.rewarded = 3;
    return c;
  }

  void boot(LocalAdsConfig ads = quickAds()) {
    // The toys' scenes, as the program has them: the menu offers only toys with a scene.
    launch(ads, eng::testing::HeadlessConfig{.screen = screen}, [this](eng::Engine& e) {
      registerToys();
      bootGame(e, bootOptions);
    });
    // The fortune-cookie offer (with its native panel) would cover the menu these tests use.
    // The configuration is read in the first frame.
    app->step();
    if (auto* r = rc()) r->configAds.fortuneCookiesOn = false;
  }

  using HubBoot::state;
  nlohmann::json state() { return report()["state"]; }
  static bool adOnScreen() { return LocalAdNetworks::current().player().onScreen().has_value(); }
  static std::optional<AdKind> kindOnScreen() {
    const auto& ad = LocalAdNetworks::current().player().onScreen();
    return ad ? std::optional<AdKind>(ad->kind) : std::nullopt;
  }
  // Kinds of the ads shown so far, from the report.
  std::vector<std::string> shownKinds() {
    std::vector<std::string> out;
    const auto st = state();
    for (auto& s : st["ads"]["shown"]) out.push_back(s["kind"]);
    return out;
  }

  eng::testing::ScreenSize screen{};  // the window the next boot opens
  BootOptions bootOptions{};
};

}  // namespace calmora::testing
