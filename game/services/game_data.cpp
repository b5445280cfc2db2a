/*
 * Converts the saved state to JSON text and back. Writing uses an ordered tree so that members
 * keep the order in which they are assigned. Reading starts from a default GameData and copies the
 * members that have the expected type, so a member of the wrong type is treated like a missing
 * one. Refused text, invalid JSON or a root that is not an object fails the whole read.
 */
#include "game/services/game_data.h"

#include "engine/core/log.h"
#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace calmora {

using Json = nlohmann::ordered_json;

std::string GameData::toJson() const {
  Json j;
  j["timeRewardDaily"] = timeRewardDaily;
  j["isFirstOpen"] = isFirstOpen;
  j["TimeStamp"] = TimeStamp;
  j["AdsFullTimeStamp"] = AdsFullTimeStamp;
  j["fortuneCookiesTimeStap"] = fortuneCookiesTimeStap;
  j["fortuneCookiesDayReward"] = fortuneCookiesDayReward;
  j["AdsFullUnlockCount"] = AdsFullUnlockCount;
  Json favs = Json::array();
  // Each favourite is written as an object, the shape fromJson expects; bare strings in the array
  // would be skipped on reading.
  for (const auto& f : favouriteDatas) favs.push_back(Json{{"idF", f.idF}});
  j["favouriteDatas"] = std::move(favs);
  j["countAds"] = countAds;
  // dump throws on a string that is not valid UTF-8, so every idF must hold valid UTF-8.
  return j.dump();
}

namespace {
// Read into a plain tree: unknown keys are skipped, and the ordered one scans every earlier key
// on each insert, which made a save of many keys take time growing with their square.
using ReadJson = nlohmann::json;

// The type of out picks the branch at compile time, with double as the last case. A missing key or
// a value of another type leaves out unchanged.
template <typename T>
void read(const ReadJson& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) out = it->get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    if (!it->is_number()) return;
    // A number past int's range would convert with undefined behaviour; keep the nearest int.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    double v = it->get<double>();
    // A countAds of 3000000000 is kept as 2147483647 with a warning. A value of 2.5 is in range,
    // so it passes here and the cast cuts it to 2 silently.
    double kept = std::clamp(v, lo, hi);
    if (kept != v) eng::log::warn("Save: {} = {} is out of range, kept as {}", key, v, static_cast<int>(kept));
    out = static_cast<int>(kept);
  } else {
    if (it->is_number()) out = it->get<double>();
  }
}
}  // namespace

std::optional<GameData> GameData::fromJson(std::string_view text, std::string* error) {
  if (const char* why = eng::jsonlimits::refusal(text, eng::jsonlimits::kStoredFileBytes)) {
    if (error) *error = std::string("the save is ") + why;
    return std::nullopt;
  }
  ReadJson j = ReadJson::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = j.is_discarded() ? "JSON parse error: the text is not valid JSON" : "JSON parse error: not an object";
    return std::nullopt;
  }
  GameData d;
  read(j, "timeRewardDaily", d.timeRewardDaily);
  read(j, "isFirstOpen", d.isFirstOpen);
  read(j, "TimeStamp", d.TimeStamp);
  read(j, "AdsFullTimeStamp", d.AdsFullTimeStamp);
  read(j, "fortuneCookiesTimeStap", d.fortuneCookiesTimeStap);
  read(j, "fortuneCookiesDayReward", d.fortuneCookiesDayReward);
  read(j, "AdsFullUnlockCount", d.AdsFullUnlockCount);
  if (auto it = j.find("favouriteDatas"); it != j.end() && it->is_array()) {
    for (const auto& f : *it) {
      if (!f.is_object()) continue;
      FavouriteData fd;
      // An object without a string idF still adds a favourite, with an empty id; entries that are
      // not objects are dropped.
      if (auto id = f.find("idF"); id != f.end() && id->is_string()) fd.idF = id->get<std::string>();
      d.favouriteDatas.push_back(std::move(fd));
    }
  }
  read(j, "countAds", d.countAds);
  return d;
}

}  // namespace calmora
