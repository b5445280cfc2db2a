#pragma once
// The attribution SDK: ad revenue reports.
#include <string>

namespace calmora {

struct AttributionAdRevenue {
  std::string source;  // the attribution SDK's name for the ad platform
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void trackAdRevenue(const AttributionAdRevenue& report) = 0;
};

}  // namespace calmora
