/*
 * Limits how often each named ad may be shown, by a quota and a cooldown, and stores the counters
 * as JSON. The collection finds an entry by name and passes the call on to it; the limits
 * themselves come in as an AdsSetting with each call. Callers ask CanShowAds() first and report a
 * finished ad with OnWatchAdsCompleted(), which raises the count and restarts the clock. Times are
 * Unix seconds in UTC.
 */
#include "game/ads/ads_data.h"

#include "game/services/date_time.h"
#include "game/services/utils.h"

#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace calmora {

double AdsData::Now() { return Utils::ConvertToUnixTime(DateTime::utcNow()); }

// Not a pure query: it zeroes the count once the window has passed. The window runs from the last
// ad, not the first, so every ad shown extends it. Both tests must pass: with quota 3 and cooldown
// 60, a count of 2 after 61 seconds is allowed, after 60 it is not.
bool AdsData::CanShowAds(const AdsSetting& adsSetting) {
  double elapsed = Now() - adsTimeStamp;
  if (elapsed > kWindowSeconds) adsCount = 0;
  return adsCount < adsSetting.adsQuota && elapsed > adsSetting.adsCooldown;
}

void AdsData::OnShowAds() {
  ++adsCount;
  adsTimeStamp = Now();
}

namespace {
// Truncation toward zero, clamped so a far-off stamp cannot overflow the int.
int truncated(double v) {
  v = std::trunc(v);
  // Written as a negated comparison so that NaN, which fails every comparison, also ends here
  // instead of reaching the cast.
  if (!(v > -2147483648.0)) return std::numeric_limits<int>::min();
  if (!(v < 2147483647.0)) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}
}  // namespace

// Whole minutes left, rounded down but at least 1: 150 seconds give 2, and 30 give 1. An expired
// cooldown gives 1 as well, so the result cannot tell whether an ad is ready.
int AdsData::GetAdsCooldown(const AdsSetting& adsSetting) const {
  return std::max(1, truncated((adsTimeStamp + adsSetting.adsCooldown - Now()) / 60.0));
}

int AdsData::GetAdsCooldownSecond(const AdsSetting& adsSetting) const {
  return std::max(1, truncated(adsTimeStamp + adsSetting.adsCooldown - Now()));
}

AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& settings) {
  for (const auto& s : settings) adsCollection.emplace_back(s.adsName);
}

// Acts only when the settings list is longer than the stored one; at equal or shorter length
// nothing changes, whatever the names. Otherwise the list is rebuilt in the order of the settings,
// known names keep their counters and names no longer listed are dropped. References from
// GetAdsDataByName() do not survive the rebuild.
void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
  AdsDataCollection fresh(settings);
  if (adsCollection.size() >= fresh.adsCollection.size()) return;
  for (auto& entry : fresh.adsCollection) {
    auto it = std::find_if(adsCollection.begin(), adsCollection.end(),
                           [&](const AdsData& d) { return d.adsName == entry.adsName; });
    if (it != adsCollection.end()) entry = *it;
  }
  adsCollection = std::move(fresh.adsCollection);
}

AdsData& AdsDataCollection::GetAdsDataByName(std::string_view adsName) {
  for (auto& d : adsCollection)
    if (d.adsName == adsName) return d;
  // An unknown name gets a blank entry outside the list, reset on every miss. Changes to it are
  // neither kept nor saved.
  throwaway_ = AdsData("default");
  return throwaway_;
}

bool AdsDataCollection::CanShowAds(std::string_view adsName, const AdsSetting& adsSetting) {
  return GetAdsDataByName(adsName).CanShowAds(adsSetting);
}

void AdsDataCollection::OnWatchAdsCompleted(std::string_view adsName) { GetAdsDataByName(adsName).OnShowAds(); }

// Leaves the time stamp alone, so a running cooldown still holds.
void AdsDataCollection::ResetAdsCount(std::string_view adsName) { GetAdsDataByName(adsName).adsCount = 0; }

int AdsDataCollection::GetAdsCooldown(std::string_view adsName, const AdsSetting& adsSetting) {
  return GetAdsDataByName(adsName).GetAdsCooldown(adsSetting);
}

int AdsDataCollection::GetAdsCooldownSecond(std::string_view adsName, const AdsSetting& adsSetting) {
  return GetAdsDataByName(adsName).GetAdsCooldownSecond(adsSetting);
}

std::string AdsDataCollection::toJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& d : adsCollection) {
    nlohmann::ordered_json e;
    e["adsName"] = d.adsName;
    e["adsCount"] = d.adsCount;
    e["adsTimeStamp"] = d.adsTimeStamp;
    list.push_back(std::move(e));
  }
  nlohmann::ordered_json j;
  j["adsCollection"] = std::move(list);
  // Compact output; invalid UTF-8 in a name is replaced, where the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Gives a whole collection or none: one bad entry rejects the text, and the reason goes to error
// if given. Absent fields keep their defaults, while a field of the wrong type is a failure.
std::optional<AdsDataCollection> AdsDataCollection::fromJson(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<AdsDataCollection> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (const char* why = eng::jsonlimits::refusal(text, eng::jsonlimits::kStoredFileBytes))
    return fail(std::string("ads data is ") + why);
  // The last argument turns exceptions off, so bad syntax comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return fail("ads data is not valid JSON");
  if (!j.is_object()) return fail("ads data is not a JSON object");
  auto list = j.find("adsCollection");
  if (list == j.end() || !list->is_array()) return fail("ads data has no adsCollection array");
  AdsDataCollection out;
  for (const auto& e : *list) {
    if (!e.is_object()) return fail("an adsCollection entry is not an object");
    AdsData d;
    if (auto n = e.find("adsName"); n != e.end()) {
      if (!n->is_string()) return fail("adsName is not a string");
      d.adsName = n->get<std::string>();
    }
    if (auto c = e.find("adsCount"); c != e.end()) {
      if (!c->is_number_integer()) return fail("adsCount is not an integer");
      constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
      // Unsigned values are compared unsigned, since a huge one would wrap when read as signed:
      // 18446744073709551615 would turn into -1 and pass.
      if (c->is_number_unsigned() ? c->get<uint64_t>() > static_cast<uint64_t>(hi)
                                  : (c->get<int64_t>() < lo || c->get<int64_t>() > hi))
        return fail("adsCount is out of range");
      d.adsCount = static_cast<int>(c->get<int64_t>());
    }
    if (auto t = e.find("adsTimeStamp"); t != e.end()) {
      if (!t->is_number()) return fail("adsTimeStamp is not a number");
      d.adsTimeStamp = t->get<double>();
    }
    out.adsCollection.push_back(std::move(d));
  }
  return out;
}

}  // namespace calmora
