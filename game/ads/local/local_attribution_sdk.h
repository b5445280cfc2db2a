#pragma once
// The local attribution SDK: every report goes to the log and, as one JSON line, to
// "attribution.jsonl" in the data folder.
#include "game/ads/sdk/attribution_sdk.h"

#include <vector>

namespace calmora {

class LocalAttributionSdk final : public IAttributionSdk {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";
  void trackAdRevenue(const AttributionAdRevenue& report) override;
  const std::vector<AttributionAdRevenue>& reports() const { return reports_; }
  static std::string toJsonLine(const AttributionAdRevenue& report);

 private:
  std::vector<AttributionAdRevenue> reports_;
};

}  // namespace calmora
