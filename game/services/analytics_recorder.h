#pragma once
// Keeps every analytics event of the run: in memory (for reports), in the log, and as one JSON
// line each in "analytics.jsonl" in the data folder.
#include "game/services/remote_config_service.h"

#include <mutex>
#include <vector>

namespace calmora {

class AnalyticsRecorder {
 public:
  static AnalyticsRecorder& instance();
  void record(std::string_view name, const std::vector<AnalyticsParameter>& params);
  std::vector<AnalyticsEvent> events() const;
  void clear();
  static std::string toJsonLine(std::string_view name, const std::vector<AnalyticsParameter>& params);

 private:
  mutable std::mutex mutex_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace calmora
