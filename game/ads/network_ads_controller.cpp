/*
 * Starts the second ad network and turns its paid impressions into analytics and attribution
 * reports. onCreate sets the SDK options before it starts initialisation, whose progress is kept
 * in a static flag shared by all instances. The tracking methods work from the values passed in
 * and do not check that flag; both use Amount, so the two reports agree.
 */
#include "game/ads/network_ads_controller.h"

#include "engine/core/log.h"
#include "game/ads/ads_activity.h"
#include "game/ads/sdk/ad_sdks.h"

namespace calmora {

std::vector<std::string> NetworkAdsController::TestDeviceIds = {"local-simulator", "calmora-test-device-1",
                                                                "calmora-test-device-2"};
std::optional<bool> NetworkAdsController::_isInitialized;
std::string NetworkAdsController::adPlatformName = "calmora_network";
std::string NetworkAdsController::attributionSource = "calmora_network";

void NetworkAdsController::onCreate() {
  eng::provideService(*this);
  INetworkAdsSdk& sdk = networkAdsSdk();
  sdk.setAppPauseOnBackground(true);
  sdk.setRaiseAdEventsOnMainThread(true);
  sdk.setRequestConfiguration(RequestConfiguration{TestDeviceIds});
  InitializeNetworkAds();
}

void NetworkAdsController::onDestroy() { eng::withdrawService(*this); }

void NetworkAdsController::InitializeNetworkAds() {
  // Holds for false as well as true, so a call during initialisation does not start a second one.
  if (_isInitialized.has_value()) return;
  _isInitialized = false;
  eng::log::info("Initializing the second ad network.");
  networkAdsSdk().initialize([](std::optional<InitializationStatus> status) {
    if (!status) {
      eng::log::error("Second ad network initialization failed: no status came back.");
      // Back to unset so that a later call can try again; left at false, the check at the top
      // would block it.
      _isInitialized.reset();
      return;
    }
    // Adapter states are only logged: one that is not ready does not keep the network from
    // counting as initialised.
    for (const auto& [name, adapter] : *status)
      eng::log::debug("Adapter {} is {}", name, adapterStateName(adapter.state));
    eng::log::debug("Second ad network initialization complete.");
    _isInitialized = true;
  });
}

double NetworkAdsController::Amount(const AdValue& adValue) {
  // The value is in millionths of a currency unit: 2500 stands for 0.0025. The float rounding
  // stays in the returned double, here about 0.00249999994.
  return static_cast<double>(static_cast<float>(adValue.value) / 1000000.0f);
}

void NetworkAdsController::TrackAnalyticsRevenue(const AdValue& adValue, const AdapterResponseInfo& info,
                                                 const std::string& nameAdUnit, const std::string& nameAdFormat) {
  const double amount = Amount(adValue);
  sendAdsAnalytics("ad_impression", {{"ad_platform", adPlatformName},
                                     {"ad_source", info.adSourceName},
                                     {"ad_unit_name", nameAdUnit},
                                     {"ad_format", nameAdFormat},
                                     {"value", amount},
                                     {"currency", adValue.currencyCode}});
  eng::log::debug("Ad revenue {} {} from {} for {}", amount, adValue.currencyCode, info.adSourceName, nameAdUnit);
}

void NetworkAdsController::TrackAttributionRevenue(const AdValue& adValue, const AdapterResponseInfo& info,
                                                   const std::string& nameAdUnit) {
  const double amount = Amount(adValue);
  // The last field, where native ads give their placement, is empty because none is passed in.
  attributionSdk().trackAdRevenue({attributionSource, amount, adValue.currencyCode, info.adSourceName, nameAdUnit, ""});
  eng::log::debug("Attribution ad revenue {} {} from {} for {}", amount, adValue.currencyCode, info.adSourceName,
                  nameAdUnit);
}

}  // namespace calmora
