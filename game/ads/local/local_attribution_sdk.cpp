/*
 * Keeps each ad revenue report in memory, logs it and appends it to a file as a line of JSON.
 */
#include "game/ads/local/local_attribution_sdk.h"

#include "engine/core/log.h"
#include "engine/storage/persistent_path.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace calmora {

std::string LocalAttributionSdk::toJsonLine(const AttributionAdRevenue& r) {
  nlohmann::ordered_json j;
  j["event"] = "ad_revenue";
  j["source"] = r.source;
  j["revenue"] = r.revenue;
  j["currency"] = r.currency;
  j["network"] = r.network;
  j["ad_unit"] = r.adUnit;
  j["placement"] = r.placement;
  // Invalid UTF-8 is replaced instead of making dump() throw, and the indent of -1 keeps the
  // record on one line.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LocalAttributionSdk::trackAdRevenue(const AttributionAdRevenue& report) {
  std::string line = toJsonLine(report);
  eng::log::info("Attribution {}", line);
  reports_.push_back(report);
  const auto& dir = eng::PersistentPath::get();
  // Without a data folder the report still stands in the log and in reports_.
  if (dir.empty()) return;
  std::ofstream out(dir / kFileName, std::ios::app);
  if (out) out << line << '\n';
}

}  // namespace calmora
