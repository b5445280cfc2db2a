#pragma once
// The remote-configuration and analytics service the game talks to. Every continuation runs on
// the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace calmora {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* dependencyStatusName(DependencyStatus s);

struct FetchResult {
  bool faulted = false;
  bool completed = false;
  std::string error;
};

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double, long long> value;
  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<long long>(v)) {}
  AnalyticsParameter(std::string n, long long v) : name(std::move(n)), value(v) {}
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> params;
};

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual void checkDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void fetch(double cacheExpirySeconds, std::function<void(FetchResult)> done) = 0;
  virtual void activate() = 0;
  // The activated value of a key; none when the service has no value for it.
  virtual std::optional<std::string> value(std::string_view key) const = 0;
  virtual void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params) = 0;
};

// The process-wide service (installed by the program; a fake in tests). Never null: an offline
// service answers "missing" and only records events.
IRemoteConfigService& remoteConfigService();
void installRemoteConfigService(std::unique_ptr<IRemoteConfigService> service);

}  // namespace calmora
