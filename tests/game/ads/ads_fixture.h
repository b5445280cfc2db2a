/*
 * Sets up the surroundings an ad test needs and clears them away afterwards. SetUp configures the
 * local networks, installs the platform and points the hub hooks at the fixture's own members, so
 * what the ad code reports can be read from `menuOpened`, `statuses` and `noAdsPopup`. Tests then
 * alternate calls into the ad code with seconds(), which moves loads, waits and callbacks forward.
 */
#pragma once
// A services context with a fake platform and the local test networks set to fill every load
// at once, plus helpers to run game time and read analytics.
#include "engine/core/log.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_access.h"
#include "engine/time/time_state.h"
#include "game/ads/ads_hub_bridge.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/local/local_mediation_sdk.h"
#include "game/ads/network_ads_controller.h"
#include "game/services/analytics_recorder.h"
#include "game/services/hub_bridge.h"
#include "../services/services_fixture.h"
#include "tests/support/process_globals.h"

#include <algorithm>
#include <string>
#include <vector>

namespace calmora::testing {

class AdsFixture : public ServicesFixture {
 protected:
  void SetUp() override {
    resetProcessGlobals();
    LocalAdsConfig c;
    c.fill = 1;
    c.latency = 0;
    c.init = 0;
    c.countdown = 2;
    c.rewarded = 3;
    LocalAdNetworks::setDefaultConfig(c);
    ServicesFixture::SetUp();
    eng::installPlatform(&platform);
    // The hook reads `online` at each call, so a test cuts the connection by assigning the member.
    eng::service<HubBridge>()->isConnected = [this] { return online; };
    eng::service<AdsHubBridge>()->openAdsComplete = [this] { ++menuOpened; };
    eng::service<AdsHubBridge>()->setLoadingStatus = [this](const std::string& s) { statuses.push_back(s); };
    eng::service<AdsHubBridge>()->showPopupNoAds = [this](bool show) { noAdsPopup.push_back(show); };
    // Drops what set-up logged, so a test searching the capture finds only lines from its own run.
    eng::log::capture().clear();
  }
  void TearDown() override {
    // The context goes while the platform is still installed; the platform pointer is cleared
    // before the member behind it dies.
    ctx.reset();
    resetProcessGlobals();
    eng::installPlatform(nullptr);
    ServicesFixture::TearDown();
  }
  // Runs frames of 1/60 s covering `s` seconds of real time.
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest whole frame instead of truncating: 0.1 s gives 6 frames,
    // 1.1 s gives 66.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
  }
  LocalAdNetworks& net() { return LocalAdNetworks::current(); }
  LocalMediationSdk& mediation() { return net().mediation(); }
  std::vector<LocalAdNetworks::LoadRecord> loadsOf(AdKind kind) {
    std::vector<LocalAdNetworks::LoadRecord> out;
    for (const auto& l : net().loads())
      if (l.kind == kind) out.push_back(l);
    return out;
  }
  static std::vector<AnalyticsEvent> eventsNamed(const std::string& name) {
    std::vector<AnalyticsEvent> out;
    for (auto& e : AnalyticsRecorder::instance().events())
      if (e.name == name) out.push_back(e);
    return out;
  }

  eng::FakePlatform platform;
  bool online = true;
  int menuOpened = 0;
  std::vector<std::string> statuses;
  std::vector<bool> noAdsPopup;
};

}  // namespace calmora::testing
