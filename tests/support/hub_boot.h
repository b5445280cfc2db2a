#pragma once
// The one way a test boots the whole game headless: a data folder of its own, a fake platform,
// a fake network that answers the connection check and local ad networks, with the process
// globals reset around it. The hub's, the ads views' and the toys' fixtures are built on it.
#include "engine/net/fake_transport.h"
#include "engine/platform/fake_platform.h"
#include "engine/resources/resources.h"
#include "engine/runtime/report.h"
#include "engine/testing/headless_app.h"
#include "engine/ui/button.h"
#include "game/ads/ads_controller.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/network_ads_controller.h"
#include "game/app/controller.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/analytics_recorder.h"
#include "game/services/data_controller.h"
#include "game/services/default_documents.h"
#include "game/services/endpoints.h"
#include "game/services/remote_config_controller.h"
#include "tests/support/process_globals.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace calmora::testing {

class HubBoot {
 public:
  // Ads that load and count down at once (videos in 2 s).
  static LocalAdsConfig instantAds(double fill) {
    LocalAdsConfig c;
    c.fill = fill;
    c.latency = 0;
    c.init = 0;
    c.countdown = 1;
    c.rewarded = 2;
    return c;
  }

  // A fresh data folder; `plainIcons` gives every catalogue toy a blank icon of that size.
  void setUpBoot(const std::string& prefix, int plainIcons = 0) {
    dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    resetProcessGlobals();
    if (plainIcons > 0)
      eng::Resources::addSpriteFolder("IconGames", [plainIcons] {
        eng::Resources::SpriteList icons;
        for (const auto& toy : builtInCatalogue()) {
          auto s = eng::Sprite::create(nullptr, {0, 0, float(plainIcons), float(plainIcons)});
          s->name = toy.id;
          icons.push_back(s);
        }
        return icons;
      });
  }
  void tearDownBoot() {
    app.reset();
    resetProcessGlobals();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Starts the game (again, on the same data folder) with these ads and this engine set-up;
  // `game` builds the scene.
  void launch(const LocalAdsConfig& ads, eng::testing::HeadlessConfig config,
              const std::function<void(eng::Engine&)>& game) {
    app.reset();
    LocalAdNetworks::setDefaultConfig(ads);
    NetworkAdsController::_isInitialized.reset();
    config.dataDir = dir;
    app = std::make_unique<eng::testing::HeadlessApp>(config);
    app->engine().setPlatform(&platform);
    transport.clearRules();
    setOnline(online);
    app->engine().setTransport(&transport);
    Endpoints::get().connectivityCheck = "http://check.test/";
    app->boot(game);
  }
  // Tests that open toys do not wait for a mediation start-up.
  static void addAdServices() {
    if (eng::service<AdsController>()) return;
    auto& services = hub()->gameObject();
    services.addComponent<MediationController>();
    services.addComponent<AdsController>();
  }

  // The connection check's answer from now on (also for the next boot).
  void setOnline(bool on) {
    online = on;
    eng::net::FakeResponse r;
    if (!on) r.error = eng::net::TransportError::CannotConnect;
    transport.addRule("HEAD", "*", r);
  }

  static OrvCalmoraController* hub() { return eng::service<OrvCalmoraController>(); }
  static Controller* launcher() { return eng::service<Controller>(); }
  static RemoteConfigController* rc() { return eng::service<RemoteConfigController>(); }
  static DataController* data() { return eng::service<DataController>(); }
  static LocalAdNetworks& net() { return LocalAdNetworks::current(); }
  // The loading screen has gone and the menu shows.
  static bool menuShown() {
    auto* h = hub();
    return h && h->isFirstOpen && h->isHome && h->LoadingAnim && !h->LoadingAnim->activeInHierarchy();
  }

  // Presses a UI button by its object's name (the first one found that can be pressed).
  bool press(const std::string& name) {
    for (auto* b : app->world().findObjectsOfType<eng::ui::Button>())
      if (b->gameObject().name() == name && b->isInteractable() && b->gameObject().activeInHierarchy()) {
        b->press();
        app->step();
        return true;
      }
    return false;
  }
  // Fails the test with the script's message when it fails.
  void script(const std::string& text) {
    auto r = app->runScript(text);
    ASSERT_EQ(r.exitCode, 0) << r.message;
  }
  nlohmann::json report() { return nlohmann::json::parse(app->engine().report().toJson(app->engine())); }
  // The report's state member `key`.
  nlohmann::json state(const std::string& key) { return report()["state"][key]; }
  // Watches the rewarded video on screen to its reward.
  bool watchVideo() {
    if (!net().player().onScreen()) return false;
    net().player().watchToEnd();
    bool closed = app->runUntil([] { return !LocalAdNetworks::current().player().onScreen(); }, 400);
    app->step(3);  // the network reports the reward and the close a little later
    return closed;
  }
  bool closeAd() {
    if (!net().player().onScreen()) return false;
    net().player().close(true);
    app->step(3);
    return true;
  }

  bool online = true;
  std::filesystem::path dir;
  eng::FakePlatform platform;
  eng::net::FakeTransport transport;
  std::unique_ptr<eng::testing::HeadlessApp> app;
};

}  // namespace calmora::testing
