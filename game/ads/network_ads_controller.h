#pragma once
// Initialises the second ad network and reports the revenue of its paid impressions.
#include "engine/scene/component.h"
#include "game/ads/sdk/network_ads_sdk.h"
#include "engine/loop/services.h"

#include <optional>
#include <string>
#include <vector>

namespace calmora {

class NetworkAdsController : public eng::Component {
  ENG_COMPONENT(NetworkAdsController)
 public:
  // The network's simulator marker and two test devices (settings).
  static std::vector<std::string> TestDeviceIds;
  // Unset: not started; false: initialising; true: initialised.
  static std::optional<bool> _isInitialized;
  // Names of the network in analytics and attribution reports (settings).
  static std::string adPlatformName;
  static std::string attributionSource;

  void onCreate() override;
  void onDestroy() override;

  static void InitializeNetworkAds();
  static void TrackAttributionRevenue(const AdValue& adValue, const AdapterResponseInfo& adapterResponseInfo,
                                      const std::string& nameAdUnit);
  static void TrackAnalyticsRevenue(const AdValue& adValue, const AdapterResponseInfo& adapterResponseInfo,
                                    const std::string& nameAdUnit, const std::string& nameAdFormat);
  // The amount of an ad value in currency units, computed in single precision.
  static double Amount(const AdValue& adValue);
};

}  // namespace calmora
