#pragma once
// The player's saved state. Members are written in this order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calmora {

struct FavouriteData {
  std::string idF;
  FavouriteData() = default;
  explicit FavouriteData(std::string id) : idF(std::move(id)) {}
};

struct GameData {
  double timeRewardDaily = 0;
  bool isFirstOpen = false;
  double TimeStamp = 0;
  double AdsFullTimeStamp = 0;
  double fortuneCookiesTimeStap = 0;
  double fortuneCookiesDayReward = 0;
  int AdsFullUnlockCount = 0;
  std::vector<FavouriteData> favouriteDatas;
  int countAds = 0;

  std::string toJson() const;
  // Fills the members present in the text; unknown members are ignored and missing ones keep
  // their defaults. Null when the text is not a JSON object.
  static std::optional<GameData> fromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace calmora
