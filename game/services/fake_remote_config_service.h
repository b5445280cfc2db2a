#pragma once
// A scripted service for tests: its status, values and fetch outcome are set by the test, and
// its answers arrive through the main-thread queue like the real ones.
#include "game/services/remote_config_service.h"

#include <map>

namespace calmora {

class FakeRemoteConfigService final : public IRemoteConfigService {
 public:
  DependencyStatus status = DependencyStatus::Available;
  FetchResult fetchResult{false, true, {}};
  std::map<std::string, std::string, std::less<>> fetched;  // becomes visible on activate()
  int fetchCount = 0;
  double lastCacheExpiry = -1;

  void checkDependencies(std::function<void(DependencyStatus)> done) override;
  void fetch(double cacheExpirySeconds, std::function<void(FetchResult)> done) override;
  void activate() override { active_ = fetched; }
  std::optional<std::string> value(std::string_view key) const override;
  void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params) override;

 private:
  std::map<std::string, std::string, std::less<>> active_;
};

}  // namespace calmora
