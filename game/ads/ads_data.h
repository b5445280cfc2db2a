#pragma once
// Per-placement counters of the pacing store. Times are seconds since 2000-01-01 00:00 UTC.
#include "game/ads/ads_setting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calmora {

struct AdsData {
  // The quota window: the count starts again once more than this has passed since the last ad.
  static constexpr double kWindowSeconds = 64800;

  std::string adsName;
  int adsCount = 0;
  double adsTimeStamp = 0;

  AdsData() = default;
  explicit AdsData(std::string name) : adsName(std::move(name)) {}

  // UTC now as seconds since 2000-01-01 (not the facade's Unix clock).
  static double Now();

  bool CanShowAds(const AdsSetting& adsSetting);
  void OnShowAds();
  int GetAdsCooldown(const AdsSetting& adsSetting) const;
  int GetAdsCooldownSecond(const AdsSetting& adsSetting) const;
};

struct AdsDataCollection {
  std::vector<AdsData> adsCollection;

  AdsDataCollection() = default;
  explicit AdsDataCollection(const std::vector<AdsSetting>& settings);

  void UpdateAdsCollection(const std::vector<AdsSetting>& settings);
  bool CanShowAds(std::string_view adsName, const AdsSetting& adsSetting);
  void OnWatchAdsCompleted(std::string_view adsName);
  void ResetAdsCount(std::string_view adsName);
  int GetAdsCooldown(std::string_view adsName, const AdsSetting& adsSetting);
  int GetAdsCooldownSecond(std::string_view adsName, const AdsSetting& adsSetting);
  // The stored counter, or a throwaway "default" one that is not part of the collection.
  AdsData& GetAdsDataByName(std::string_view adsName);

  std::string toJson() const;
  // Null (with `error` set) unless the text is an object whose "adsCollection" is an array of
  // counter objects. Missing counter members keep their initial values.
  static std::optional<AdsDataCollection> fromJson(std::string_view text, std::string* error = nullptr);

 private:
  AdsData throwaway_;
};

}  // namespace calmora
