#pragma once
// The whole game in a headless engine: a fake platform, a fake network that answers the
// connection check, and the local ad networks set per test. Scripts run against it and the
// run report's state is read back as JSON.
#include "engine/net/fake_transport.h"
#include "engine/platform/fake_platform.h"
#include "engine/runtime/report.h"
#include "engine/testing/headless_app.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/network_ads_controller.h"
#include "game/app/game_boot.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/analytics_recorder.h"
#include "game/services/endpoints.h"
#include "game/services/remote_config_controller.h"
#include "game/toys/toys.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace calmora::testing {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("calmora-adsviews-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    AnalyticsRecorder::instance().clear();
  }
  void TearDown() override {
    app.reset();
    Endpoints::get().connectivityCheck.clear();
    LocalAdNetworks::setDefaultConfig(LocalAdsConfig{});
    NetworkAdsController::_isInitialized.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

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
    app.reset();
    LocalAdNetworks::setDefaultConfig(ads);
    NetworkAdsController::_isInitialized.reset();
    app = std::make_unique<eng::testing::HeadlessApp>(eng::testing::HeadlessConfig{.dataDir = dir, .screen = screen});
    app->engine().setPlatform(&platform);
    transport.clearRules();
    transport.addRule("HEAD", "*", {});
    app->engine().setTransport(&transport);
    Endpoints::get().connectivityCheck = "http://check.test/";
    // The toys' scenes, as the program has them: the menu offers only toys with a scene.
    app->boot([this](eng::Engine& e) {
      registerToys();
      bootGame(e, bootOptions);
    });
    // The fortune-cookie offer (with its native panel) would cover the menu these tests use.
    // The configuration is read in the first frame.
    app->step();
    if (auto* r = rc()) r->configAds.fortuneCookiesOn = false;
  }

  // Fails the test with the script's message when it fails.
  void script(const std::string& text) {
    auto r = app->runScript(text);
    ASSERT_EQ(r.exitCode, 0) << r.message;
  }
  nlohmann::json state() {
    return nlohmann::json::parse(app->engine().report().toJson(app->engine()))["state"];
  }
  static OrvCalmoraController* hub() { return eng::service<OrvCalmoraController>(); }
  static RemoteConfigController* rc() { return eng::service<RemoteConfigController>(); }
  static LocalAdNetworks& net() { return LocalAdNetworks::current(); }
  // The loading screen has gone and the menu shows.
  static bool menuShown() {
    auto* h = hub();
    return h && h->isFirstOpen && h->isHome && h->LoadingAnim && !h->LoadingAnim->activeInHierarchy();
  }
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

  std::filesystem::path dir;
  eng::testing::ScreenSize screen{};  // the window the next boot opens
  BootOptions bootOptions{};
  eng::FakePlatform platform;
  eng::net::FakeTransport transport;
  std::unique_ptr<eng::testing::HeadlessApp> app;
};

}  // namespace calmora::testing
