/*
 * Fetches the configuration documents and uploads analytics events over HTTP. An answer is parsed
 * into the fetched map, and activate copies that into the active map, the one value reads, so new
 * documents stay unseen until activation. Requests live in a State shared with their callbacks,
 * which lets a transfer finish after the service itself is gone.
 */
#include "game/services/http_remote_config_service.h"

#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/net/web_request.h"
#include "engine/storage/json_limits.h"
#include "game/services/analytics_recorder.h"

#include <nlohmann/json.hpp>

#include <list>

namespace calmora {

struct HttpRemoteConfigService::State {
  std::map<std::string, std::string, std::less<>> fetched;
  std::map<std::string, std::string, std::less<>> active;
  // A list keeps references and iterators to its elements valid while others are added or erased,
  // and the callbacks rely on that to find their own request.
  std::list<eng::net::WebRequest> inFlight;  // kept alive until they finish
};

// Trailing slashes are dropped because each path is appended with its own. An address made only of
// slashes becomes empty and is reported as missing.
HttpRemoteConfigService::HttpRemoteConfigService(std::string baseUrl)
    : baseUrl_(std::move(baseUrl)), state_(std::make_shared<State>()) {
  while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

HttpRemoteConfigService::~HttpRemoteConfigService() = default;

void HttpRemoteConfigService::checkDependencies(std::function<void(DependencyStatus)> done) {
  auto status = baseUrl_.empty() ? DependencyStatus::UnavailableMissing : DependencyStatus::Available;
  // Posted rather than called here, so done runs after this method has returned. Without a current
  // context it is not called.
  if (auto* c = eng::Context::current()) c->mainThread().post([done = std::move(done), status] { done(status); });
}

bool HttpRemoteConfigService::parseDocuments(const std::string& body,
                                             std::map<std::string, std::string, std::less<>>& out,
                                             std::string& error) {
  if (const char* why = eng::jsonlimits::refusal(body, eng::jsonlimits::kDocumentBytes)) {
    error = std::string("the remote configuration answer is ") + why;
    return false;
  }
  auto j = nlohmann::json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "the remote configuration answer is not a JSON object";
    return false;
  }
  // Cleared only once the body has proved to be an object, so a failed parse leaves out unchanged.
  out.clear();
  // A string value is stored without its quotes and any other value as its JSON text: {"Relax":[]}
  // gives the text [] under Relax.
  for (auto it = j.begin(); it != j.end(); ++it)
    out[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
  return true;
}

// The cache expiry is ignored, so each call sends a request.
void HttpRemoteConfigService::fetch(double, std::function<void(FetchResult)> done) {
  auto state = state_;
  auto& req = state->inFlight.emplace_back(eng::net::WebRequest::get(baseUrl_ + "/remote-config"));
  req.setTimeout(10);
  req.setMaxResponseBytes(eng::jsonlimits::kDocumentBytes);
  auto it = std::prev(state->inFlight.end());
  // Parsed on the transport's thread, so a large answer never holds up a frame.
  struct Parsed {
    bool ok = false;
    std::map<std::string, std::string, std::less<>> documents;
    std::string error;
  };
  auto parsed = std::make_shared<Parsed>();
  req.setPrepare([parsed](const eng::net::TransportResponse& resp) {
    // An error answer is not parsed; ok stays false and the completion hook reports the transfer's
    // own error.
    if (resp.error == eng::net::TransportError::None && resp.status < 400)
      parsed->ok = parseDocuments(resp.body, parsed->documents, parsed->error);
  });
  req.send();
  // The transfer runs on the transport's thread; the hook runs when the main thread polls it.
  req.setOnDone([state, it, parsed, done = std::move(done)] {
    FetchResult r;
    if (it->result() != eng::net::WebRequest::Result::Success) {
      r.faulted = true;
      r.error = it->error();
    } else if (!parsed->ok) {
      r.faulted = true;
      r.error = parsed->error;
    } else {
      // Stored here on the main thread and not in the prepare hook, because activate and value use
      // State without a lock.
      state->fetched = std::move(parsed->documents);
      r.completed = true;
    }
    // The request is dropped later: it must not be destroyed inside its own completion.
    if (auto* c = eng::Context::current()) c->mainThread().post([state, it, done, r] {
      // Erasing also ends the cycle in which State owns the request and the request's hook holds
      // State. The task has its own copies of done and r, so both outlive the request.
      state->inFlight.erase(it);
      done(r);
    });
  });
}

// The whole map is replaced, so a key absent from the latest fetched answer loses its active
// value.
void HttpRemoteConfigService::activate() { state_->active = state_->fetched; }

std::optional<std::string> HttpRemoteConfigService::value(std::string_view key) const {
  auto it = state_->active.find(key);
  if (it == state_->active.end()) return std::nullopt;
  return it->second;
}

void HttpRemoteConfigService::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params) {
  std::string line = AnalyticsRecorder::toJsonLine(name, params);
  AnalyticsRecorder::instance().record(name, params);
  // The event is already recorded locally at this point, so without a base address only the upload
  // is left out.
  if (baseUrl_.empty()) return;
  auto state = state_;
  auto& req = state->inFlight.emplace_back(eng::net::WebRequest::post(baseUrl_ + "/analytics", line));
  auto it = std::prev(state->inFlight.end());
  req.setTimeout(10);
  req.send();
  req.setOnDone([state, it] {
    // A failed upload is logged and not tried again; the request is dropped in a later task either
    // way.
    if (it->result() != eng::net::WebRequest::Result::Success)
      eng::log::warn("Analytics upload failed: {}", it->error());
    if (auto* c = eng::Context::current()) c->mainThread().post([state, it] { state->inFlight.erase(it); });
  });
}

}  // namespace calmora
