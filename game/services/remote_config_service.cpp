/*
 * Keeps the process-wide configuration service in a single slot that starts with an offline
 * implementation. Callers reach whichever service is installed through remoteConfigService(), so
 * the program or a test can swap it without changing them.
 */
#include "game/services/remote_config_service.h"

#include "engine/loop/context.h"
#include "game/services/analytics_recorder.h"

#include <memory>

namespace calmora {
namespace {

// No service at all: dependencies are missing, events are only recorded locally.
class OfflineRemoteConfigService final : public IRemoteConfigService {
 public:
  // Posted rather than called directly, so the caller returns before the answer arrives, as with
  // the other services. With no current context, done is not called.
  void checkDependencies(std::function<void(DependencyStatus)> done) override {
    if (auto* c = eng::Context::current())
      c->mainThread().post([done = std::move(done)] { done(DependencyStatus::UnavailableMissing); });
  }
  void fetch(double, std::function<void(FetchResult)> done) override {
    // The result is marked faulted and not completed, so the controller logs the error and keeps
    // its documents.
    if (auto* c = eng::Context::current())
      c->mainThread().post([done = std::move(done)] { done({true, false, "no remote configuration service"}); });
  }
  void activate() override {}
  std::optional<std::string> value(std::string_view) const override { return std::nullopt; }
  void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params) override {
    AnalyticsRecorder::instance().record(name, params);
  }
};

std::unique_ptr<IRemoteConfigService>& slot() {
  // Created on first use with the offline service, so the slot can be dereferenced before anything
  // is installed.
  static std::unique_ptr<IRemoteConfigService> s = std::make_unique<OfflineRemoteConfigService>();
  return s;
}

}  // namespace

const char* dependencyStatusName(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    default: return "UnavailableOther";
  }
}

// The reference lasts only until the next install, so fetch it for each use instead of storing it.
IRemoteConfigService& remoteConfigService() { return *slot(); }

// Destroys the previous service. Passing null puts a new offline one in the slot, which keeps it
// non-null.
void installRemoteConfigService(std::unique_ptr<IRemoteConfigService> service) {
  slot() = service ? std::move(service) : std::make_unique<OfflineRemoteConfigService>();
}

}  // namespace calmora
