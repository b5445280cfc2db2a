/*
 * Puts the analytics inbox behind HTTP: uploads are checked and stored by the inbox, and clearing
 * it needs control access while sending and listing do not.
 */
#include "tools/services/analytics_feature.h"

#include "engine/core/log.h"

namespace calmora::services {

void AnalyticsFeature::registerRoutes(EmulatorRoutes& routes) {
  routes.add("POST", "/analytics", [this](const EmulatorRequest& req) {
    auto r = inbox_.receive(req.body);
    // The inbox stores nothing when it reports an error, so a 400 refuses the whole upload, good
    // lines included.
    if (!r.error.empty()) {
      eng::log::warn("Services emulator: refused analytics upload: {}", r.error);
      return EmulatorResponse::error(400, r.error);
    }
    return EmulatorResponse::json(R"({"received":)" + std::to_string(r.count) + "}");
  });
  routes.add("GET", "/analytics", [this](const EmulatorRequest&) { return EmulatorResponse::json(inbox_.eventsJson()); });
  routes.add(
      "DELETE", "/analytics",
      [this](const EmulatorRequest&) {
        inbox_.clear();
        return EmulatorResponse::json(R"({"ok":true})");
      },
      RouteAccess::Control);
}

}  // namespace calmora::services
