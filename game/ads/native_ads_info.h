#pragma once
// Revenue data of the ad a native slot last showed.
#include <string>

namespace calmora {

struct NativeAdsInfo {
  std::string adUnitId;
  std::string adUnitName;
  std::string networkName;
  std::string adFormat;
  double revenue = 0;  // US dollars
  std::string placement;
};

}  // namespace calmora
