#pragma once
// The whole game in a headless engine with every toy registered: boots on a fake platform with a
// fake network that answers the connection check and local ad networks that fill at once, runs
// the loading screen to the menu (no interstitials between toys, no fortune cookie), opens a toy
// by id the way the catalogue does, and presses scene objects where the main camera shows them.
//
//   class MyToyTest : public calmora::testing::ToyFixture {};
//   TEST_F(MyToyTest, Plays) {
//     start();
//     ASSERT_TRUE(open("POPIT"));
//     tapObject(*find("Bubble0"));
//     EXPECT_EQ(figures()["popped"], 1);
//   }
#include "engine/net/fake_transport.h"
#include "engine/platform/fake_platform.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/renderer.h"
#include "engine/resources/resources.h"
#include "engine/runtime/report.h"
#include "engine/scene/world.h"
#include "engine/testing/headless_app.h"
#include "engine/ui/button.h"
#include "game/ads/ads_controller.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/network_ads_controller.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/controller.h"
#include "game/app/game_boot.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/analytics_recorder.h"
#include "game/services/default_documents.h"
#include "game/services/endpoints.h"
#include "game/services/remote_config_controller.h"
#include "game/toys/toys.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace calmora::testing {

class ToyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("calmora-toys-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    AnalyticsRecorder::instance().clear();
    // Plain icons: the catalogue needs one per toy, their looks do not matter here.
    eng::Resources::addSpriteFolder("IconGames", [] {
      eng::Resources::SpriteList icons;
      for (const auto& toy : builtInCatalogue()) {
        auto s = eng::Sprite::create(nullptr, {0, 0, 64, 64});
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

  // Boots the game with every toy and runs it to the menu. `fill` is the ads' fill rate (0: no
  // video is ever available).
  void start(double fill = 1, eng::testing::ScreenSize screen = {}) {
    boot(fill, screen);
    openMenu();
  }

  void boot(double fill = 1, eng::testing::ScreenSize screen = {}) {
    app.reset();
    fill_ = fill;
    LocalAdsConfig c;
    c.fill = fill;
    c.latency = 0;
    c.init = 0;
    c.countdown = 1;
    c.rewarded = 2;
    LocalAdNetworks::setDefaultConfig(c);
    NetworkAdsController::_isInitialized.reset();
    app = std::make_unique<eng::testing::HeadlessApp>(
        eng::testing::HeadlessConfig{.dataDir = dir, .localNow = "2024-03-01T10:00:00", .screen = screen});
    app->engine().setPlatform(&platform);
    transport.clearRules();
    transport.addRule("HEAD", "*", {});
    app->engine().setTransport(&transport);
    Endpoints::get().connectivityCheck = "http://check.test/";
    app->boot([](eng::Engine& e) {
      registerToys();
      BootOptions o;
      o.fastStart = true;
      bootGame(e, o);
    });
    // Toys do not wait for a mediation start-up here.
    if (!AdsController::instance()) {
      auto& services = hub()->gameObject();
      services.addComponent<MediationController>();
      services.addComponent<AdsController>();
    }
  }

  void openMenu() {
    ASSERT_TRUE(app->runUntil([] { return hub() && hub()->isConnected; }, 600));
    rc()->configAds.TimeCheckforNextAd = 0;
    rc()->configAds.StartToyCount = 1000;  // no interstitial on the way into a toy
    rc()->configAds.HomeCount = 1000;      // nor on the way back
    rc()->configAds.fortuneCookiesOn = false;
    if (auto* m = MediationController::instance(); m && fill_ > 0) {
      ASSERT_TRUE(app->runUntil([m] { return m->CheckInter() && m->CheckReward(); }, 600));
    }
    hub()->OpenAdsConplete();
    ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 600));
    while (closeAd()) {
    }
  }

  // Opens the toy as a catalogue tile does; its scene root, or none.
  // An expanded banner is folded first, as a player does: it takes the touches it covers.
  eng::GameObject* open(const std::string& id) {
    launcher()->CreaScena(id);
    app->step(2);
    if (fill_ > 0) {
      // The banner comes up a few frames into the toy.
      app->runUntil([this] {
        for (auto* b : app->world().findObjectsOfType<BannerAdView>())
          if (b->shown()) return true;
        return false;
      }, 60);
      script("banner-collapse");
    }
    return launcher()->scenaAttiva.get();
  }
  void back() {
    hub()->BackMenuFromToy();
    app->step(2);
  }
  eng::GameObject* toy() { return launcher()->scenaAttiva.get(); }
  // The running toy's first component of type T (toys have no global accessors).
  template <typename T>
  static T* component() {
    eng::GameObject* root = launcher() ? launcher()->scenaAttiva.get() : nullptr;
    return root ? root->getComponentInChildren<T>() : nullptr;
  }

  // The first active object of that name inside the running toy.
  eng::GameObject* find(const std::string& name) {
    eng::GameObject* root = toy();
    return root ? findIn(*root, name) : nullptr;
  }
  static eng::GameObject* findIn(eng::GameObject& o, const std::string& name) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return &o;
    for (int i = 0; i < o.transform().childCount(); ++i)
      if (auto* hit = findIn(o.transform().child(i)->gameObject(), name)) return hit;
    return nullptr;
  }

  // Where the main camera shows the object (the centre of its drawn bounds), in pixels.
  static eng::Vec2 onScreen(const eng::GameObject& o) {
    eng::Vec3 centre = o.transform().position();
    if (auto* r = o.getComponent<eng::Renderer>(); r && r->enabled()) centre = r->worldBounds().center;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return {};
    eng::Vec3 s = cam->worldToScreenPoint(centre);
    return {s.x, s.y};
  }
  // Folds away the tall banner the ads open with, as a player does, so the bottom of the toy
  // takes fingers.
  void foldBanner() {
    auto banner = [this] {
      for (auto* b : app->world().findObjectsOfType<BannerAdView>(true))
        if (b->shown()) return b;
      return static_cast<BannerAdView*>(nullptr);
    };
    app->runUntil([&] { return banner() != nullptr; }, 120);
    if (auto* b = banner(); b && b->expanded()) b->OnClickToggle();
    app->step(2);
  }
  // A finger down on the object and up again; runs until the tap has been seen.
  void tapObject(const eng::GameObject& o) {
    int frames = app->input().tap(onScreen(o));
    app->step(frames + 1);
  }
  // A finger pressed at `from`, slid over `frames` frames to `to`, then lifted.
  void slide(eng::Vec2 from, eng::Vec2 to, int frames = 30) {
    int last = app->input().swipe(from, to, frames);
    app->step(last + 1);
  }

  // Fails the test with the script's message when it fails.
  void script(const std::string& text) {
    auto r = app->runScript(text);
    ASSERT_EQ(r.exitCode, 0) << r.message;
  }
  // The report's state member `key` ("toy" holds the running toy's figures).
  nlohmann::json state(const std::string& key) {
    return nlohmann::json::parse(app->engine().report().toJson(app->engine()))["state"][key];
  }
  nlohmann::json figures() { return state("toy"); }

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
  // Watches the rewarded video on screen to its reward.
  bool watchVideo() {
    if (!net().player().onScreen()) return false;
    net().player().watchToEnd();
    bool closed = app->runUntil([] { return !LocalAdNetworks::current().player().onScreen(); }, 400);
    app->step(3);
    return closed;
  }
  bool closeAd() {
    if (!net().player().onScreen()) return false;
    net().player().close(true);
    app->step(3);
    return true;
  }
  static bool videoOnScreen() { return LocalAdNetworks::current().player().onScreen().has_value(); }
  static std::vector<AnalyticsEvent> events(const std::string& name) {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : AnalyticsRecorder::instance().events())
      if (e.name == name) out.push_back(e);
    return out;
  }

  static OrvCalmoraController* hub() { return OrvCalmoraController::instance(); }
  static Controller* launcher() { return Controller::instance(); }
  static RemoteConfigController* rc() { return RemoteConfigController::instance(); }
  static LocalAdNetworks& net() { return LocalAdNetworks::current(); }

  double fill_ = 1;
  std::filesystem::path dir;
  eng::FakePlatform platform;
  eng::net::FakeTransport transport;
  std::unique_ptr<eng::testing::HeadlessApp> app;
};

}  // namespace calmora::testing
