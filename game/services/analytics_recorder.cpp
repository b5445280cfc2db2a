/*
 * Turns an event into one JSON line, logs it, stores the event in memory and appends the line to a
 * file. The mutex guards the in-memory list, which events() and clear() also use.
 */
#include "game/services/analytics_recorder.h"

#include "engine/core/log.h"
#include "engine/storage/persistent_path.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace calmora {

AnalyticsRecorder& AnalyticsRecorder::instance() {
  static AnalyticsRecorder r;
  return r;
}

std::string AnalyticsRecorder::toJsonLine(std::string_view name, const std::vector<AnalyticsParameter>& params) {
  nlohmann::ordered_json j;
  j["name"] = name;
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  // Visiting the variant writes the value with its own JSON type, not as text. A parameter name
  // that repeats keeps the last value.
  for (const auto& prm : params) std::visit([&](const auto& v) { p[prm.name] = v; }, prm.value);
  j["params"] = std::move(p);
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsRecorder::record(std::string_view name, const std::vector<AnalyticsParameter>& params) {
  std::string line = toJsonLine(name, params);
  eng::log::info("Analytics event {}", line);
  {
    std::lock_guard lock(mutex_);
    events_.push_back({std::string(name), params});
  }
  const auto& dir = eng::PersistentPath::get();
  // Without a data folder the event is still in the log and in memory.
  if (dir.empty()) return;
  // Opened for each event and closed on return, so the line does not wait in a buffer for later
  // events.
  std::ofstream out(dir / "analytics.jsonl", std::ios::app);
  if (out) out << line << '\n';
}

std::vector<AnalyticsEvent> AnalyticsRecorder::events() const {
  // The caller gets a copy made under the lock and can walk it while other threads record.
  std::lock_guard lock(mutex_);
  return events_;
}

void AnalyticsRecorder::clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

}  // namespace calmora
