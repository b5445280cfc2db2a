#pragma once
// The one reset of what the game still keeps for the process, outliving any engine: the
// analytics record, the connection check's address, the ads' default configuration and the ad
// layer's one-time start. Fixtures call it before a test's first engine and after its last.
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/network_ads_controller.h"
#include "game/services/analytics_recorder.h"
#include "game/services/endpoints.h"

namespace calmora::testing {

inline void resetProcessGlobals() {
  AnalyticsRecorder::instance().clear();
  Endpoints::get().connectivityCheck.clear();
  LocalAdNetworks::setDefaultConfig(LocalAdsConfig{});
  NetworkAdsController::_isInitialized.reset();
}

}  // namespace calmora::testing
