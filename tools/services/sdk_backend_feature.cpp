#include "tools/services/sdk_backend_feature.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace calmora::services {

namespace {

// .NET ticks (100 ns since 0001-01-01) of the Unix epoch: the SDK's clock unit.
constexpr long long kEpochTicks = 621355968000000000LL;

// One microsecond is 10 ticks, so one second after the Unix epoch gives 621355968000000000 +
// 10000000.
long long nowInTicks() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return kEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

// The counter alone makes tokens distinct within the process, even for two logins in the same
// microsecond: the first ends in "-1", the next in "-2". The clock part varies the tokens between
// runs.
std::string newToken() {
  static std::atomic<unsigned> counter{0};
  auto n = counter.fetch_add(1) + 1;
  return "emu-" + std::to_string(nowInTicks() % 1000000007LL) + "-" + std::to_string(n);
}

nlohmann::json parsedOrText(const std::string& body, std::size_t bodyBytes, bool& parsed) {
  if (bodyBytes > body.size()) {
    parsed = false;
    return nlohmann::json(std::to_string(bodyBytes) + " bytes, not kept");
  }
  auto j = nlohmann::json::parse(body, nullptr, false);
  parsed = !j.is_discarded();
  return parsed ? j : nlohmann::json(body);
}

}  // namespace

void SdkBackendFeature::Records::add(Received r) {
  ++total;
  r.bodyBytes = r.body.size();
  if (r.body.size() > kKeptBodyBytes) {  // its size stands in for it
    r.body.clear();
    r.body.shrink_to_fit();
  }
  kept.push_back(std::move(r));
  while (kept.size() > kKeptRecords) kept.pop_front();
}

const char* loginModeName(LoginMode mode) {
  switch (mode) {
    case LoginMode::Ok: return "ok";
    case LoginMode::Unauthorized: return "401";
    case LoginMode::EmptyToken: return "empty";
    case LoginMode::Error: return "error";
    case LoginMode::Slow: return "slow";
  }
  return "?";
}

// The match is exact and case-sensitive: "OK", or "ok" with a trailing newline, gives nullopt.
std::optional<LoginMode> parseLoginMode(std::string_view text) {
  if (text == "ok") return LoginMode::Ok;
  if (text == "401") return LoginMode::Unauthorized;
  if (text == "empty") return LoginMode::EmptyToken;
  if (text == "error") return LoginMode::Error;
  if (text == "slow") return LoginMode::Slow;
  return std::nullopt;
}

std::string SdkBackendFeature::tokenState(const std::string& authorization) const {
  constexpr std::string_view kBearer = "Bearer ";
  // rfind with position 0 only tests the prefix. "Bearer " with nothing after it counts as none,
  // while "Bearer abc" looks up "abc" among the issued tokens.
  if (authorization.rfind(kBearer, 0) != 0 || authorization.size() == kBearer.size()) return "none";
  return issued_.count(authorization.substr(kBearer.size())) ? "issued" : "unknown";
}

void SdkBackendFeature::registerRoutes(EmulatorRoutes& routes) {
  routes.add("POST", kLoginPath, [this](const EmulatorRequest& req) {
    LoginMode mode;
    std::chrono::milliseconds delay{0};
    {
      std::lock_guard lock(mutex_);
      logins_.add({req.body, "none", nlohmann::json::accept(req.body), 0});
      mode = mode_;
      delay = slowDelay_;
    }
    if (mode == LoginMode::Slow) std::this_thread::sleep_for(delay);
    std::lock_guard lock(mutex_);
    eng::log::info("Services emulator: SDK login {} ({})", logins_.total, loginModeName(mode));
    switch (mode) {
      case LoginMode::Unauthorized: return EmulatorResponse::json("", 401);
      case LoginMode::Error: return EmulatorResponse::json(nlohmann::json{{"Message", errorMessage_}}.dump(), errorStatus_);
      default: break;
    }
    std::string token;
    if (mode != LoginMode::EmptyToken) {
      token = newToken();
      issued_.insert(token);
    }
    nlohmann::json answer{{"accessToken", token}, {"utcTime", nowInTicks()}, {"userId", "emu-user-1"}};
    if (logBatchSize_ > 0) answer["logBatchSize"] = logBatchSize_;
    return EmulatorResponse::json(answer.dump());
  });

  routes.add("POST", kEventsPath, [this](const EmulatorRequest& req) {
    std::lock_guard lock(mutex_);
    Received r{req.body, tokenState(req.header("Authorization"))};
    auto j = nlohmann::json::parse(req.body, nullptr, false);
    r.parsed = j.is_array();
    if (!r.parsed) {
      eng::log::warn("Services emulator: refused an event batch that is not a JSON array");
      return EmulatorResponse::error(400, "an event batch is a JSON array");
    }
    r.events = j.size();
    std::string names;
    for (const auto& e : j) {
      if (names.size() > 200) break;
      if (e.is_object() && e.contains("eventName") && e["eventName"].is_string())
        names += (names.empty() ? "" : ",") + e["eventName"].get<std::string>();
    }
    eng::log::info("Services emulator: SDK event batch of {}: {}", r.events, names);
    events_ += r.events;
    batches_.add(std::move(r));
    return EmulatorResponse::json("");
  });

  routes.add("POST", kUpdatePath, [this](const EmulatorRequest& req) {
    std::lock_guard lock(mutex_);
    updates_.add({req.body, tokenState(req.header("Authorization")), nlohmann::json::accept(req.body), 0});
    return EmulatorResponse::json(update_.value_or(""));
  });

  routes.add("POST", kAdActionPath, [this](const EmulatorRequest& req) {
    std::lock_guard lock(mutex_);
    actions_.add({req.body, tokenState(req.header("Authorization")), nlohmann::json::accept(req.body), 0});
    return EmulatorResponse::json("");
  });

  routes.add("GET", "/sdk/logins", [this](const EmulatorRequest&) { return EmulatorResponse::json(loginsJson()); });
  routes.add("GET", "/sdk/events", [this](const EmulatorRequest&) { return EmulatorResponse::json(eventsJson()); });
  routes.add("GET", "/sdk/actions", [this](const EmulatorRequest&) { return EmulatorResponse::json(actionsJson()); });
  // For the standalone program: the body is a login mode ("ok", "401", "empty", "error", "slow").
  routes.add(
      "PUT", "/sdk/login-mode",
      [this](const EmulatorRequest& req) {
        auto mode = parseLoginMode(req.body);
        if (!mode) return EmulatorResponse::error(400, "unknown login mode");
        setLoginMode(*mode);
        return EmulatorResponse::json(R"({"ok":true})");
      },
      RouteAccess::Control);
  routes.add(
      "PUT", "/sdk/update",
      [this](const EmulatorRequest& req) {
        if (!req.body.empty() && !nlohmann::json::parse(req.body, nullptr, false).is_object())
          return EmulatorResponse::error(400, "the update answer is a JSON object");
        setUpdateAnswer(req.body.empty() ? std::nullopt : std::optional<std::string>(req.body));
        return EmulatorResponse::json(R"({"ok":true})");
      },
      RouteAccess::Control);
}

void SdkBackendFeature::setLoginMode(LoginMode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}
LoginMode SdkBackendFeature::loginMode() const {
  std::lock_guard lock(mutex_);
  return mode_;
}
void SdkBackendFeature::setLoginError(int status, std::string message) {
  std::lock_guard lock(mutex_);
  errorStatus_ = status;
  errorMessage_ = std::move(message);
}
void SdkBackendFeature::setSlowDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  slowDelay_ = delay;
}
void SdkBackendFeature::setLogBatchSize(int size) {
  std::lock_guard lock(mutex_);
  logBatchSize_ = size;
}
void SdkBackendFeature::setUpdateAnswer(std::optional<std::string> json) {
  std::lock_guard lock(mutex_);
  update_ = std::move(json);
}

std::optional<std::string> SdkBackendFeature::updateAnswer() const {
  std::lock_guard lock(mutex_);
  return update_;
}

std::string SdkBackendFeature::updateOfferJson(std::string_view version, bool forced) {
  nlohmann::json offer{{"forceUpdate", forced ? 1 : 0},
                       {"version", version},
                       {"message", "A new version of Calmora is ready."},
                       {"link", "https://calmora.app/download"}};
  return offer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::size_t SdkBackendFeature::loginCount() const {
  std::lock_guard lock(mutex_);
  return logins_.total;
}
std::size_t SdkBackendFeature::batchCount() const {
  std::lock_guard lock(mutex_);
  return batches_.total;
}
std::size_t SdkBackendFeature::eventCount() const {
  std::lock_guard lock(mutex_);
  return events_;
}
std::size_t SdkBackendFeature::updateQueryCount() const {
  std::lock_guard lock(mutex_);
  return updates_.total;
}
std::size_t SdkBackendFeature::actionCount() const {
  std::lock_guard lock(mutex_);
  return actions_.total;
}

std::string SdkBackendFeature::loginsJson() const {
  std::lock_guard lock(mutex_);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& r : logins_.kept) {
    bool parsed = false;
    out.push_back(nlohmann::json{{"login", parsedOrText(r.body, r.bodyBytes, parsed)}, {"parsed", parsed}});
  }
  return out.dump();
}

std::string SdkBackendFeature::eventsJson() const {
  std::lock_guard lock(mutex_);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& r : batches_.kept) {
    bool parsed = false;
    out.push_back(nlohmann::json{{"events", parsedOrText(r.body, r.bodyBytes, parsed)}, {"token", r.token}});
  }
  return out.dump();
}

std::string SdkBackendFeature::actionsJson() const {
  std::lock_guard lock(mutex_);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& r : actions_.kept) {
    bool parsed = false;
    out.push_back(nlohmann::json{{"action", parsedOrText(r.body, r.bodyBytes, parsed)}, {"token", r.token}});
  }
  return out.dump();
}

void SdkBackendFeature::clear() {
  std::lock_guard lock(mutex_);
  logins_ = Records{};
  batches_ = Records{};
  updates_ = Records{};
  actions_ = Records{};
  events_ = 0;
}

}  // namespace calmora::services
