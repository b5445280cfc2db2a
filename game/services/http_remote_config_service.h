#pragma once
// The remote-configuration and analytics service over HTTP(S): GET <base>/remote-config answers
// one JSON object of document texts by key; events are POSTed to <base>/analytics.
#include "game/services/remote_config_service.h"

#include <map>
#include <memory>
#include <string>

namespace calmora {

class HttpRemoteConfigService final : public IRemoteConfigService {
 public:
  explicit HttpRemoteConfigService(std::string baseUrl);
  ~HttpRemoteConfigService() override;

  void checkDependencies(std::function<void(DependencyStatus)> done) override;
  void fetch(double cacheExpirySeconds, std::function<void(FetchResult)> done) override;
  void activate() override;
  std::optional<std::string> value(std::string_view key) const override;
  void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params) override;

  // Parses a fetched body into key -> text (documents may be given as JSON values or strings).
  static bool parseDocuments(const std::string& body, std::map<std::string, std::string, std::less<>>& out,
                             std::string& error);

 private:
  struct State;
  std::string baseUrl_;
  std::shared_ptr<State> state_;
};

}  // namespace calmora
