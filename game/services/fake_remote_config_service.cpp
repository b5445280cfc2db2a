/*
 * Replays answers set by a test through the main-thread queue, so callers see them after their
 * call has returned. Fetched values stay hidden from value() until activate() copies them.
 */
#include "game/services/fake_remote_config_service.h"

#include "engine/loop/context.h"
#include "game/services/analytics_recorder.h"

namespace calmora {

void FakeRemoteConfigService::checkDependencies(std::function<void(DependencyStatus)> done) {
  // Copied at the call, so changing status afterwards does not alter an answer already queued.
  auto s = status;
  eng::Context::current()->mainThread().post([done = std::move(done), s] { done(s); });
}

void FakeRemoteConfigService::fetch(double cacheExpirySeconds, std::function<void(FetchResult)> done) {
  // Counted and recorded at the call, before the queued answer runs.
  ++fetchCount;
  lastCacheExpiry = cacheExpirySeconds;
  auto r = fetchResult;
  eng::Context::current()->mainThread().post([done = std::move(done), r] { done(r); });
}

std::optional<std::string> FakeRemoteConfigService::value(std::string_view key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return std::nullopt;
  return it->second;
}

void FakeRemoteConfigService::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params) {
  AnalyticsRecorder::instance().record(name, params);
}

}  // namespace calmora
