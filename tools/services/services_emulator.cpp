/*
 * Answers the game's HTTP requests: each passes the size, path, nesting and caller checks, goes to
 * the route table, and is recorded for the dashboard with its answer. Requests come from the
 * listener or straight through handle(), which needs no socket. Features add their routes to the
 * same table. Starting, stopping and switching online or offline share one mutex, and the chosen
 * port outlives all of them, so a closed socket can be reopened at the same address.
 */
#include "tools/services/services_emulator.h"

#include "engine/core/log.h"
#include "engine/storage/json_limits.h"
#include "tools/services/builtin_features.h"
#include "tools/services/http_listener.h"
#include "tools/services/traffic_recorder.h"

#include <nlohmann/json.hpp>

namespace calmora::services {

// options_ is declared first, so it is filled before access_, documents_ and analytics_ read from
// it; the parameter has been moved from by then. The route lambdas hold this, which stays valid
// because the class cannot be copied.
ServicesEmulator::ServicesEmulator(EmulatorOptions options)
    : options_(std::move(options)),
      access_(options_.controlToken),
      documents_(options_.documentsDir),
      analytics_(options_.maxAnalyticsEvents) {
  routes_.setControlCheck([this](const EmulatorRequest& r) { return access_.missingToken(r); });
  routes_.add("GET", "/health", [this](const EmulatorRequest&) { return EmulatorResponse::json(healthJson()); });
  installBuiltInFeatures(*this);
}

ServicesEmulator::~ServicesEmulator() { stop(); }

bool ServicesEmulator::start() {
  std::lock_guard lock(control_);
  if (running_) return true;
  if (!listener_)
    listener_ = std::make_unique<HttpListener>([this](EmulatorRequest r) { return handle(std::move(r)); },
                                               options_.maxBodyBytes, options_.requestDeadline);
  // Once a port is chosen it stays, so the addresses the game was given keep working.
  int wanted = port_ ? port_.load() : options_.port;
  int bound = listener_->listen(wanted);
  if (bound == 0) return false;
  port_ = bound;
  running_ = true;
  // Bound even when offline, so that the port is known and baseUrl() works; then the socket is
  // closed until setOnline(true).
  if (!online_) listener_->stop();
  eng::log::info("Services emulator on {} ({}), documents from {}", baseUrl(), online_ ? "online" : "offline",
                 documents_.directory().empty() ? std::string("nowhere") : documents_.directory().string());
  if (!announced_) {
    announced_ = true;
    eng::log::info("Dashboard at {}", dashboardUrl());
  }
  return true;
}

// port_ is left as it was, so baseUrl() still gives the old address and the next start() asks for
// the same port even if options_.port is 0.
void ServicesEmulator::stop() {
  std::lock_guard lock(control_);
  if (listener_) listener_->stop();
  activity_.closeStreams();
  running_ = false;
}

std::string ServicesEmulator::baseUrl() const {
  int p = port_.load();
  return p ? "http://127.0.0.1:" + std::to_string(p) : std::string();
}

std::string ServicesEmulator::dashboardUrl() const { return baseUrl() + "/?token=" + access_.token(); }

bool ServicesEmulator::setDocument(std::string_view key, std::string text) {
  if (!documents_.setDocument(key, std::move(text))) return false;
  activity_.notify("documents");
  return true;
}

bool ServicesEmulator::setDocumentFromFile(std::string_view key, const std::filesystem::path& file) {
  if (!documents_.setDocumentFromFile(key, file)) return false;
  activity_.notify("documents");
  return true;
}

bool ServicesEmulator::setOnline(bool online) {
  std::lock_guard lock(control_);
  // Stored before the running check, so a switch made while stopped is honoured by the next
  // start().
  online_ = online;
  if (!running_ || !listener_) return true;
  if (!online) {
    listener_->stop();
    activity_.closeStreams();
    eng::log::info("Services emulator offline");
    return true;
  }
  if (listener_->listening()) return true;
  if (listener_->listen(port_) == 0) {
    eng::log::error("Services emulator: port {} was taken while offline", port_.load());
    return false;
  }
  eng::log::info("Services emulator online again on {}", baseUrl());
  return true;
}

// featuresMutex_ is not held while registerRoutes runs. The returned reference survives growth of
// the vector, as the feature itself sits behind a unique_ptr.
EmulatorFeature& ServicesEmulator::addFeature(std::unique_ptr<EmulatorFeature> feature) {
  feature->registerRoutes(routes_);
  std::lock_guard lock(featuresMutex_);
  features_.push_back(std::move(feature));
  return *features_.back();
}

std::vector<std::string> ServicesEmulator::featureNames() const {
  std::lock_guard lock(featuresMutex_);
  std::vector<std::string> out;
  for (const auto& f : features_) out.emplace_back(f->name());
  return out;
}

EmulatorResponse ServicesEmulator::handle(EmulatorRequest request) const {
  // Size comes first, so the nesting scan runs over a bounded body. With the default limit,
  // 1048576 bytes pass and 1048577 get 413. A request refused by a check here returns before
  // recordTraffic, so the dashboard does not list it.
  if (request.body.size() > options_.maxBodyBytes) return EmulatorResponse::error(413, "request body too large");
  if (request.path.empty() || request.path.front() != '/') return EmulatorResponse::error(400, "bad path");
  // Every body is JSON or a short word; routes keep what they get and dump it again later.
  if (eng::jsonlimits::nestingDepth(request.body) > eng::jsonlimits::kMaxDepth)
    return EmulatorResponse::error(400, "request body nested too deep");
  if (auto refused = access_.foreignCaller(request, port_.load())) return *refused;
  EmulatorResponse response = routes_.dispatch(request);
  recordTraffic(activity_, request, response);
  return response;
}

EmulatorResponse ServicesEmulator::handle(std::string_view method, std::string_view path, std::string_view body,
                                          std::vector<std::pair<std::string, std::string>> headers) const {
  EmulatorRequest r;
  r.headers = std::move(headers);
  r.method = std::string(method);
  // Split here only: a decoded path from the server may hold a '?' that was sent as "%3F".
  auto q = path.find('?');
  // With no '?', q is npos and substr takes the whole path. "/health?x=1" gives path "/health" and
  // query "x=1".
  r.path = std::string(path.substr(0, q));
  if (q != std::string_view::npos) r.query = std::string(path.substr(q + 1));
  r.body = std::string(body);
  return handle(std::move(r));
}

std::string ServicesEmulator::healthJson() const {
  nlohmann::json j;
  j["status"] = "ok";
  j["online"] = online_.load();
  j["features"] = featureNames();
  j["routes"] = routes_.describe();
  nlohmann::json keys = nlohmann::json::array();
  for (const auto& [k, v] : documents_.all()) keys.push_back(k);
  j["documents"] = std::move(keys);
  j["analyticsEvents"] = analytics_.size();
  j["analyticsDropped"] = analytics_.dropped();
  return j.dump();
}

}  // namespace calmora::services
