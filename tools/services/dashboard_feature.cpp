/*
 * Serves a fixed set of page files and a JSON API over the emulator's documents, activity and SDK
 * switches. The feature keeps no state but a reference to the emulator, so reads build their JSON
 * afresh from it. Writes go through control routes, check their input before they change anything,
 * and answer with an error or a plain ok. Resets and switch changes then notify the activity
 * object by topic, "documents" or "switches".
 */
#include "tools/services/dashboard_feature.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "tools/services/document_key.h"
#include "tools/services/sdk_backend_feature.h"
#include "tools/services/services_emulator.h"

#include <nlohmann/json.hpp>

#include <array>

namespace calmora::services {

namespace {

using nlohmann::json;

// Folder files reach the output without a UTF-8 check. By default dump() throws on a bad byte;
// this mode writes the replacement character instead, so one odd file does not cost the whole
// answer.
constexpr auto kDump = json::error_handler_t::replace;
constexpr std::size_t kMaxPageFileBytes = 1u << 20;
constexpr std::size_t kMaxVersionBytes = 32;

struct PageFile {
  std::string_view name;
  std::string_view type;
};
// Only these are served: no path from a request ever reaches the disk.
constexpr std::array<PageFile, 3> kPageFiles{{
    {"index.html", "text/html; charset=utf-8"},
    {"dashboard.css", "text/css; charset=utf-8"},
    {"dashboard.js", "text/javascript; charset=utf-8"},
}};

EmulatorResponse ok() { return EmulatorResponse::json(R"({"ok":true})"); }

// Compares plain ASCII ranges, so the locale has no say. "1.4.0-beta" passes; "1.4 beta" fails on
// the space.
bool plainVersion(std::string_view v) {
  if (v.empty() || v.size() > kMaxVersionBytes) return false;
  for (char c : v)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-'))
      return false;
  return true;
}

}  // namespace

EmulatorResponse DashboardFeature::pageFile(std::string_view file) const {
  const PageFile* known = nullptr;
  // The requested name is only compared with the table. Without a match the answer is 404 before a
  // path is built.
  for (const auto& f : kPageFiles)
    if (f.name == file) known = &f;
  if (!known) return EmulatorResponse::error(404, "no such page file");
  const auto& dir = emulator_.dashboardDir();
  // Read at every request, so an edit to the page shows at the next reload.
  auto text = dir.empty() ? std::nullopt : eng::files::readAll(dir / std::string(file), kMaxPageFileBytes);
  // An unset folder and an unreadable file both end here, with a text a person can read in the
  // browser.
  if (!text) return EmulatorResponse::text("The dashboard's page files are not installed beside this program.\n", 404);
  EmulatorResponse r;
  r.body = std::move(*text);
  r.contentType = std::string(known->type);
  // The policy allows script and style from this origin's files only, so inline script or style
  // added to index.html would not run; it belongs in dashboard.js or dashboard.css.
  r.headers = {
      {"Content-Security-Policy",
       "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self' data:; "
       "base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      // The link holds the token: no page it leads to may see it.
      {"Referrer-Policy", "no-referrer"},
      {"Cache-Control", "no-store"},
  };
  return r;
}

std::string DashboardFeature::documentsJson() const {
  auto& docs = emulator_.documents();
  json out = json::array();
  // Works on the copy that all() returns, so no store lock is held while the JSON is built.
  // "builtIn" asks the folder separately, beneath any override: a key that exists only as an
  // override has overridden true and builtIn false.
  for (const auto& [key, text] : docs.all())
    out.push_back({{"key", key}, {"text", text}, {"overridden", docs.overridden(key)},
                   {"builtIn", docs.folderDocument(key).has_value()}});
  return json{{"documents", std::move(out)}}.dump(-1, ' ', false, kDump);
}

std::string DashboardFeature::switchesJson() const {
  // Without an SDK backend "login" and "update" stay null. "update" is also null while no offer is
  // set.
  json out{{"loginModes", {"ok", "401", "empty", "error", "slow"}}, {"login", nullptr}, {"update", nullptr}};
  if (auto* sdk = emulator_.feature<SdkBackendFeature>()) {
    out["login"] = loginModeName(sdk->loginMode());
    if (auto answer = sdk->updateAnswer()) {
      // The offer is held as answer text, so it is parsed back here. With exceptions off, bad text
      // gives a discarded value that is not an object, and the result is an empty version and
      // forced false.
      auto offer = json::parse(*answer, nullptr, false);
      json version = offer.is_object() && offer.contains("version") ? offer["version"] : json("");
      // "forceUpdate" is compared with the number 1; a missing one counts as 0.
      bool forced = offer.is_object() && offer.value("forceUpdate", json(0)) == 1;
      out["update"] = {{"version", version}, {"forced", forced}};
    }
  }
  return out.dump(-1, ' ', false, kDump);
}

// The key and the JSON syntax are checked first, each with its own 400, so a refusal from the
// emulator after that is answered as lack of room (507).
EmulatorResponse DashboardFeature::putDocument(const EmulatorRequest& req) {
  if (!isValidDocumentKey(req.tail)) return EmulatorResponse::error(400, "not a plain document key");
  if (!json::accept(req.body)) return EmulatorResponse::error(400, "the document is not valid JSON");
  if (!emulator_.setDocument(req.tail, req.body)) return EmulatorResponse::error(507, "the document overrides are full");
  eng::log::info("Services emulator: document {} changed from the dashboard", req.tail);
  return ok();
}

EmulatorResponse DashboardFeature::resetDocument(const EmulatorRequest& req) {
  // Clearing a key that has no override also succeeds, so a repeated reset is answered ok; false
  // comes back for a malformed key.
  if (!emulator_.documents().clearOverride(req.tail)) return EmulatorResponse::error(400, "not a plain document key");
  emulator_.activity().notify("documents");
  eng::log::info("Services emulator: document {} back to its default", req.tail);
  return ok();
}

EmulatorResponse DashboardFeature::putLogin(const EmulatorRequest& req) {
  auto* sdk = emulator_.feature<SdkBackendFeature>();
  // The whole body is the mode's bare word, such as 401, not JSON.
  auto mode = parseLoginMode(req.body);
  if (!sdk) return EmulatorResponse::error(404, "this emulator has no SDK backend");
  if (!mode) return EmulatorResponse::error(400, "the login answer is ok, 401, empty, error or slow");
  sdk->setLoginMode(*mode);
  emulator_.activity().notify("switches");
  return ok();
}

EmulatorResponse DashboardFeature::putUpdate(const EmulatorRequest& req) {
  auto* sdk = emulator_.feature<SdkBackendFeature>();
  if (!sdk) return EmulatorResponse::error(404, "this emulator has no SDK backend");
  // {"version": "1.4.0", "forced": true}; no version (or an empty body): no update offered.
  auto j = req.body.empty() ? json::object() : json::parse(req.body, nullptr, false);
  // Text that does not parse arrives as a discarded value rather than an exception, and is refused
  // here along with arrays and numbers.
  if (!j.is_object()) return EmulatorResponse::error(400, "the update offer is a JSON object");
  // A field of the wrong type counts as missing. {"forced": true} alone therefore leaves the
  // version empty and withdraws the offer, just as an empty body does.
  std::string version = j.contains("version") && j["version"].is_string() ? j["version"].get<std::string>() : "";
  bool forced = j.contains("forced") && j["forced"].is_boolean() && j["forced"].get<bool>();
  if (version.empty()) {
    sdk->setUpdateAnswer(std::nullopt);
  } else if (!plainVersion(version)) {
    return EmulatorResponse::error(400, "a version is up to 32 letters, digits, dots or dashes");
  } else {
    sdk->setUpdateAnswer(SdkBackendFeature::updateOfferJson(version, forced));
  }
  emulator_.activity().notify("switches");
  return ok();
}

// The handlers capture this and run on server threads, so the feature must live as long as the
// routes can be dispatched.
void DashboardFeature::registerRoutes(EmulatorRoutes& routes) {
  routes.add("GET", "/", [this](const EmulatorRequest&) { return pageFile("index.html"); });
  // Exact routes win over this prefix, so the API paths below are unaffected. A GET for an
  // unlisted path such as "/dashboard/api/x" lands here with the tail "api/x" and gets 404 from
  // the table.
  routes.add("GET", "/dashboard/*", [this](const EmulatorRequest& req) { return pageFile(req.tail); });
  routes.add("GET", "/dashboard/api/activity",
             [this](const EmulatorRequest&) { return EmulatorResponse::json(emulator_.activity().snapshotJson()); });
  routes.add("GET", "/dashboard/api/stream",
             [this](const EmulatorRequest&) { return emulator_.activity().streamResponse(); });
  routes.add("GET", "/dashboard/api/documents",
             [this](const EmulatorRequest&) { return EmulatorResponse::json(documentsJson()); });
  routes.add("GET", "/dashboard/api/switches",
             [this](const EmulatorRequest&) { return EmulatorResponse::json(switchesJson()); });
  constexpr auto control = RouteAccess::Control;
  routes.add("PUT", "/dashboard/api/documents/*", [this](const EmulatorRequest& r) { return putDocument(r); }, control);
  routes.add("DELETE", "/dashboard/api/documents/*", [this](const EmulatorRequest& r) { return resetDocument(r); },
             control);
  routes.add("PUT", "/dashboard/api/switches/login", [this](const EmulatorRequest& r) { return putLogin(r); }, control);
  routes.add("PUT", "/dashboard/api/switches/update", [this](const EmulatorRequest& r) { return putUpdate(r); },
             control);
}

}  // namespace calmora::services
