#pragma once
// The in-house ads against the services emulator over 127.0.0.1: a context on a fake clock, a
// temporary data folder, a fake device, the real curl transport, the SDK object and the
// controller with its four view templates.
#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/net/curl_transport.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_access.h"
#include "engine/render/components/screen.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/persistent_path.h"
#include "engine/time/clock.h"
#include "game/ads/inhouse/zrk_ads_controller.h"
#include "game/ads/inhouse/zrk_ads_views.h"
#include "game/ads/views/inhouse_ad_views.h"
#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_core.h"
#include "game/sdk/zrk_platform.h"
#include "tools/services/ads_campaign_feature.h"
#include "tools/services/sdk_backend_feature.h"
#include "tools/services/services_emulator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <thread>

namespace calmora::testing {

class InHouseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::init(eng::log::Level::Critical);
    eng::log::capture().clear();
    root = std::filesystem::temp_directory_path() / ("calmora-inhouse-" + std::to_string(std::random_device{}()));
    dir = root / "data";
    std::filesystem::create_directories(dir);
    eng::PersistentPath::set(dir);
    platform.setDeviceId("dev-inhouse");
    platform.urlPolicy().allowScheme("market");
    eng::installPlatform(&platform);
    ZRKPlatform::Install(&platform);
    ASSERT_TRUE(emulator.start());
    ads = emulator.feature<services::AdsCampaignFeature>();
    backend = emulator.feature<services::SdkBackendFeature>();
    ZRKOrigins o;
    o.productionZRK = o.productionGame = o.productionAds = o.development = emulator.baseUrl();
    ASSERT_TRUE(DomainHelper::SetOrigins(o));
    DomainHelper::SetDomain(Environment::Production);
    eng::Screen::setSize(540, 960);
    ZRKAdsController::OnAdLoadFailEvent.clear();
    ZRKAdsController::OnAdOpenedEvent.clear();
    ZRKAdsController::OnAdClickEvent.clear();
    ZRKAdsController::OnAdCloseEvent.clear();
    ZRKAdsController::OnAdOpenFailEvent.clear();
  }
  void TearDown() override {
    ctx.reset();
    ZRKPlatform::Install(nullptr);
    eng::installPlatform(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // A run of the game: a fresh world with the SDK object, the controller and its views. With
  // `login` the SDK logs in by itself, and the controller loads its store and the campaign.
  ZRKAdsController& start(bool login = true) {
    ctx.reset();
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    ZRKSettings s;
    s.appId = "app-inhouse";
    s.transport = &transport;
    s.autoLogin = login;
    core = &ctx->world().createObject("ZRKObject").addComponent<ZRKCore>(s);
    auto& ads = ctx->world().createObject("InHouseAds");
    controller = &ads.addComponent<ZRKAdsController>();
    buildInHouseAdViews(ctx->world().createObject("Views").transform(), *controller);
    return *controller;
  }
  // Every creative of the built-in campaign on disk and in the store.
  void filled() {
    ASSERT_TRUE(pumpUntil([&] {
      if (controller->DownloadsInFlight() > 0 || core->RequestsInFlight() > 0) return false;
      for (int type = 1; type <= 7; ++type)
        if (!controller->GetAdsData(type)) return false;
      return true;
    })) << "the store was never filled";
  }

  void frame(double dt = 1.0 / 20) {
    transport.poll();
    clock.advance(dt);
    ctx->step();
  }
  // Frames in real time until `done`; the bound only keeps a broken build from hanging.
  bool pumpUntil(const std::function<bool()>& done, double seconds = 30) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Until the SDK's requests and the downloads are answered.
  void settle() {
    ASSERT_TRUE(pumpUntil([&] { return core->RequestsInFlight() == 0 && controller->DownloadsInFlight() == 0; }));
  }
  nlohmann::json listed(const char* path) { return nlohmann::json::parse(emulator.handle("GET", path).body); }
  std::string fileText(const std::string& name) { return eng::files::readAll(dir / name).value_or("<none>"); }
  std::string creativeText(const std::string& name) { return fileText(std::string(kAdsFolderName) + "/" + name); }

  std::filesystem::path root, dir;
  services::ServicesEmulator emulator;
  services::AdsCampaignFeature* ads = nullptr;
  services::SdkBackendFeature* backend = nullptr;
  eng::FakePlatform platform;
  eng::net::CurlTransport transport;
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  std::unique_ptr<eng::Context> ctx;  // last: the world goes before the transport and server
  ZRKCore* core = nullptr;
  ZRKAdsController* controller = nullptr;
};

}  // namespace calmora::testing
