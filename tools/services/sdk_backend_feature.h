#pragma once
// The game's SDK backend: login (tokens), event batches, the app-update query and ad actions,
// answered on the paths the SDK speaks. What arrived is listed at GET /sdk/logins, /sdk/events
// and /sdk/actions. Every setter may be called from any thread while the server answers.
#include "tools/services/emulator_feature.h"

#include <deque>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace calmora::services {

enum class LoginMode {
  Ok,            // a fresh token
  Unauthorized,  // 401, empty body
  EmptyToken,    // 200 with an empty accessToken
  Error,         // errorStatus with {"Message": errorMessage}
  Slow,          // a fresh token after slowDelay
};

// "ok", "401", "empty", "error", "slow"; nullopt for anything else.
std::optional<LoginMode> parseLoginMode(std::string_view text);
// The word parseLoginMode reads.
const char* loginModeName(LoginMode mode);

class SdkBackendFeature final : public EmulatorFeature {
 public:
  static constexpr const char* kLoginPath = "/api/auth/login";
  static constexpr const char* kEventsPath = "/api/analytic/log/eventbatch";
  static constexpr const char* kUpdatePath = "/api/app/getUpdate";
  static constexpr const char* kAdActionPath = "/api/ads/action";

  std::string_view name() const override { return "sdk"; }
  void registerRoutes(EmulatorRoutes& routes) override;

  void setLoginMode(LoginMode mode);
  LoginMode loginMode() const;
  void setLoginError(int status, std::string message);
  void setSlowDelay(std::chrono::milliseconds delay);
  // Batch size the login answer hands out; 0 leaves the SDK's own.
  void setLogBatchSize(int size);
  // JSON object answered to the update query; nullopt (the default) answers an empty body: no update.
  void setUpdateAnswer(std::optional<std::string> json);
  std::optional<std::string> updateAnswer() const;
  // The offer of a newer version, as the script command `backend update VERSION [force]` and the
  // dashboard make it.
  static std::string updateOfferJson(std::string_view version, bool forced);

  // Counts of what was received, for tests and the health line.
  std::size_t loginCount() const;
  std::size_t batchCount() const;
  std::size_t eventCount() const;
  std::size_t actionCount() const;
  std::size_t updateQueryCount() const;
  // The JSON documents served by GET /sdk/logins, /sdk/events and /sdk/actions.
  std::string loginsJson() const;
  std::string eventsJson() const;
  std::string actionsJson() const;
  void clear();

 private:
  // What is kept of each request: the latest kKeptRecords of a kind, bodies up to kKeptBodyBytes
  // (a larger one is listed by its size), so a flood of big requests cannot grow the emulator.
  static constexpr std::size_t kKeptRecords = 1000;
  static constexpr std::size_t kKeptBodyBytes = 64u << 10;
  struct Received {
    std::string body;
    std::string token;  // "issued", "unknown" or "none": never the token itself
    bool parsed = false;
    std::size_t events = 0;
    std::size_t bodyBytes = 0;  // as received; more than body.size() when the body was not kept
  };
  std::string tokenState(const std::string& authorization) const;  // caller holds mutex_

  mutable std::mutex mutex_;
  LoginMode mode_ = LoginMode::Ok;
  int errorStatus_ = 500;
  std::string errorMessage_ = "Service unavailable";
  std::chrono::milliseconds slowDelay_{6000};
  int logBatchSize_ = 0;
  std::optional<std::string> update_;
  std::set<std::string> issued_;
  struct Records {
    std::deque<Received> kept;
    std::size_t total = 0;
    void add(Received r);
  };
  Records logins_, batches_, updates_, actions_;
  std::size_t events_ = 0;
};

}  // namespace calmora::services
