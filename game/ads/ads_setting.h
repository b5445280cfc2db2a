#pragma once
// The pacing rule of one named ad placement.
#include <string>
#include <vector>

namespace calmora {

struct AdsSetting {
  std::string adsName = "default";
  int adsQuota = 1;        // ads allowed per window
  int adsCooldown = 1800;  // seconds since the placement's last ad
};

struct AdsSettings {
  std::vector<AdsSetting> adsSettings;
};

}  // namespace calmora
