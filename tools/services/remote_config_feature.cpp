#include "tools/services/remote_config_feature.h"

#include "tools/services/document_key.h"

#include <nlohmann/json.hpp>

namespace calmora::services {

std::string RemoteConfigFeature::documentsJson() const {
  // Served as text, byte for byte, so a broken or empty document reaches the game as it is.
  nlohmann::json out = nlohmann::json::object();
  for (auto& [key, text] : documents_.all()) out[key] = text;
  // With the replace handler, invalid UTF-8 in a document becomes U+FFFD; the default handler
  // would throw and lose the whole answer.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RemoteConfigFeature::registerRoutes(EmulatorRoutes& routes) {
  routes.add("GET", "/remote-config", [this](const EmulatorRequest&) { return EmulatorResponse::json(documentsJson()); });

  auto badKey = [](const EmulatorRequest& req) {
    return EmulatorResponse::error(400, "not a plain document key: " + req.tail.substr(0, 80));
  };
  routes.add("GET", "/remote-config/*", [this, badKey](const EmulatorRequest& req) {
    if (!isValidDocumentKey(req.tail)) return badKey(req);
    auto text = documents_.document(req.tail);
    if (!text) return EmulatorResponse::error(404, "no such document");
    return EmulatorResponse::text(std::move(*text));
  });
  routes.add(
      "PUT", "/remote-config/*",
      [this, badKey](const EmulatorRequest& req) {
        if (!isValidDocumentKey(req.tail)) return badKey(req);
        if (!documents_.setDocument(req.tail, req.body))
          return EmulatorResponse::error(507, "the document overrides are full");
        return EmulatorResponse::json(R"({"ok":true})");
      },
      RouteAccess::Control);
  routes.add(
      "DELETE", "/remote-config/*",
      [this, badKey](const EmulatorRequest& req) {
        if (!documents_.clearOverride(req.tail)) return badKey(req);
        return EmulatorResponse::json(R"({"ok":true})");
      },
      RouteAccess::Control);
}

}  // namespace calmora::services
