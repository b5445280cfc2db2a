/*
 * Fills an emulator with its starting features. Each is handed over by unique_ptr to addFeature;
 * those that need shared state get it from the emulator passed in.
 */
#include "tools/services/builtin_features.h"

#include "tools/services/ads_campaign_feature.h"
#include "tools/services/analytics_feature.h"
#include "tools/services/connectivity_feature.h"
#include "tools/services/dashboard_feature.h"
#include "tools/services/remote_config_feature.h"
#include "tools/services/sdk_backend_feature.h"
#include "tools/services/services_emulator.h"

#include <memory>

namespace calmora::services {

void installBuiltInFeatures(ServicesEmulator& emulator) {
  emulator.addFeature(std::make_unique<ConnectivityFeature>());
  emulator.addFeature(std::make_unique<RemoteConfigFeature>(emulator.documents()));
  emulator.addFeature(std::make_unique<AnalyticsFeature>(emulator.analytics()));
  emulator.addFeature(std::make_unique<SdkBackendFeature>());
  // The base URL is fetched by callback when the feature wants it, not here; the captured
  // reference needs the emulator to outlive the feature.
  emulator.addFeature(std::make_unique<AdsCampaignFeature>([&emulator] { return emulator.baseUrl(); }));
  emulator.addFeature(std::make_unique<DashboardFeature>(emulator));
}

}  // namespace calmora::services
