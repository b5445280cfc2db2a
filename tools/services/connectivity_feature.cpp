#include "tools/services/connectivity_feature.h"

namespace calmora::services {

void ConnectivityFeature::registerRoutes(EmulatorRoutes& routes) {
  // The check accepts only 200, so "/generate_204" answers 200 here too.
  auto ok = [](const EmulatorRequest&) { return EmulatorResponse::text("ok\n"); };
  routes.add("GET", "/generate_204", ok);
  // GET "/" is the dashboard's page.
  routes.add("HEAD", "/", ok);
}

}  // namespace calmora::services
