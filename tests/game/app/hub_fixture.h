#pragma once
// The whole hub in a headless engine: a fake platform, a fake network that answers the
// connection check, the local ad networks (fill chosen per test) and a data folder that
// survives restarts. Toy scenes are templates the test registers.
#include "engine/net/fake_transport.h"
#include "engine/platform/fake_platform.h"
#include "engine/resources/resources.h"
#include "engine/runtime/report.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/testing/headless_app.h"
#include "engine/ui/button.h"
#include "game/ads/ads_controller.h"
#include "game/ads/ads_hub_bridge.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/network_ads_controller.h"
#include "game/app/controller.h"
#include "game/app/game_boot.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/analytics_recorder.h"
#include "game/services/data_controller.h"
#include "game/services/default_documents.h"
#include "game/services/endpoints.h"
#include "game/services/hub_bridge.h"
#include "game/services/remote_config_controller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace calmora::testing {

class HubFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("calmora-hub-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    AnalyticsRecorder::instance().clear();
    // Plain pictures named like the built-in catalogue, so every toy has an icon.
    eng::Resources::addSpriteFolder("IconGames", [] {
      eng::Resources::SpriteList icons;
      for (const auto& toy : builtInCatalogue()) {
        auto s = eng::Sprite::create(nullptr, {0, 0, 256, 256});
        s->name = toy.id;
        icons.push_back(s);
      }
      return icons;
    });
  }
  void TearDown() override {
    app.reset();
    Endpoints::get().connectivityCheck.clear();
    LocalAdNetworks::setDefaultConfig(LocalAdsConfig{});
    NetworkAdsController::_isInitialized.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Starts the game (again, on the same data folder) at local time `now`, with ads filling at
  // `fill` (negative: no ad services at all).
  void boot(double fill = 1, std::string now = "2024-03-01T10:00:00") {
    app.reset();
    fill_ = fill;
    LocalAdsConfig c;
    c.fill = fill < 0 ? 0 : fill;
    c.latency = 0;
    c.init = 0;
    c.countdown = 1;
    c.rewarded = 2;
    LocalAdNetworks::setDefaultConfig(c);
    NetworkAdsController::_isInitialized.reset();
    app = std::make_unique<eng::testing::HeadlessApp>(
        eng::testing::HeadlessConfig{.dataDir = dir, .localNow = std::move(now)});
    app->engine().setPlatform(&platform);
    transport.clearRules();
    setOnline(online);
    app->engine().setTransport(&transport);
    Endpoints::get().connectivityCheck = "http://check.test/";
    app->boot([](eng::Engine& e) { bootGame(e); });
    // Toys may not wait for a mediation start-up in these tests.
    if (fill >= 0 && !eng::service<AdsController>()) {
      auto& services = hub()->gameObject();
      services.addComponent<MediationController>();
      services.addComponent<AdsController>();
    }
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

  // The connection check's answer from now on (also for the next boot).
  void setOnline(bool on) {
    online = on;
    eng::net::FakeResponse r;
    if (!on) r.error = eng::net::TransportError::CannotConnect;
    transport.addRule("HEAD", "*", r);
  }

  static bool menuShown() {
    auto* h = eng::service<OrvCalmoraController>();
    return h && h->isFirstOpen && h->isHome && h->LoadingAnim && !h->LoadingAnim->activeInHierarchy();
  }
  static OrvCalmoraController* hub() { return eng::service<OrvCalmoraController>(); }
  static Controller* launcher() { return eng::service<Controller>(); }
  static RemoteConfigController* rc() { return eng::service<RemoteConfigController>(); }
  static DataController* data() { return eng::service<DataController>(); }
  static LocalAdNetworks& net() { return LocalAdNetworks::current(); }

  // Presses a button by its object's name (the first one found that can be pressed).
  bool press(const std::string& name) {
    for (auto* b : app->world().findObjectsOfType<eng::ui::Button>())
      if (b->gameObject().name() == name && b->isInteractable()) {
        b->press();
        app->step();
        return true;
      }
    return false;
  }
  bool popupShown(const std::string& name) {
    auto* o = app->world().find(name);
    return o && o->activeInHierarchy();
  }
  // Watches the rewarded video on screen to its reward.
  bool watchVideo() {
    if (!net().player().onScreen()) return false;
    net().player().watchToEnd();
    bool closed = app->runUntil([] { return !LocalAdNetworks::current().player().onScreen(); }, 400);
    app->step(3);  // the network reports the reward and the close a little later
    return closed;
  }
  // The report's state member `key`.
  nlohmann::json state(const std::string& key) {
    return nlohmann::json::parse(app->engine().report().toJson(app->engine()))["state"][key];
  }
  bool closeAd() {
    if (!net().player().onScreen()) return false;
    net().player().close(true);
    app->step(3);
    return true;
  }

  double fill_ = 1;
  bool online = true;
  std::filesystem::path dir;
  eng::FakePlatform platform;
  eng::net::FakeTransport transport;
  std::unique_ptr<eng::testing::HeadlessApp> app;
};

}  // namespace calmora::testing
