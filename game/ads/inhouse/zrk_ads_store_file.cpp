/*
 * Turns the in-house ads store into framed JSON and reads the JSON text back. Both directions walk
 * kSlots, which pairs each JSON name with a pointer to the store's member, so a slot's name and
 * place are set once for both. storeFromJson fills a fresh store and returns it only when each
 * slot present has passed its checks; its caller takes off the record framing first.
 */
#include "game/ads/inhouse/zrk_ads_store_file.h"

#include "game/ads/nrbf_string_record.h"

#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <utility>

namespace calmora::inhouse {
namespace {

using Slot = std::optional<ZRKAdsData> ZRKAdsStore::*;

// Member names in file order.
constexpr std::array<std::pair<const char*, Slot>, 7> kSlots{{
    {"icon", &ZRKAdsStore::icon},
    {"banner", &ZRKAdsStore::banner},
    {"square", &ZRKAdsStore::square},
    {"adFullPortrait", &ZRKAdsStore::adFullPortrait},
    {"adFullLandscape", &ZRKAdsStore::adFullLandscape},
    {"videoPortrait", &ZRKAdsStore::videoPortrait},
    {"videoLandscape", &ZRKAdsStore::videoLandscape},
}};

// Recognises the form in which storeToJson writes an unset slot, so that reading it back gives an
// unset slot and not an ad made of empty values.
bool isEmpty(const ZRKAdsData& d) { return d.id.empty() && d.type == 0 && d.fileName.empty() && d.urlRedirect.empty(); }

// A missing member counts as success and leaves out as it was. The reason names only the member;
// the caller puts the slot in front, as in "in-house ads store: icon.fileName is not a string".
bool readText(const nlohmann::json& slot, const char* name, std::string& out, std::string& why) {
  auto it = slot.find(name);
  if (it == slot.end()) return true;
  if (!it->is_string()) {
    why = std::string(name) + " is not a string";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

}  // namespace

std::string storeToJson(const ZRKAdsStore& store) {
  // The ordered kind keeps the order of insertion; plain nlohmann::json sorts its keys and would
  // put adFullLandscape first.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [name, slot] : kSlots) {
    ZRKAdsData d = (store.*slot).value_or(ZRKAdsData{});
    j[name] = {{"id", d.id}, {"type", d.type}, {"fileName", d.fileName}, {"urlRedirect", d.urlRedirect}};
  }
  // Texts come from the server: bytes that are not UTF-8 are replaced rather than thrown on.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ZRKAdsStore> storeFromJson(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<ZRKAdsStore> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (const char* why = eng::jsonlimits::refusal(text, eng::jsonlimits::kStoredFileBytes))
    return fail(std::string("in-house ads store is ") + why);
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return fail("in-house ads store is not valid JSON");
  if (!j.is_object()) return fail("in-house ads store is not a JSON object");
  ZRKAdsStore store;
  for (const auto& [name, slot] : kSlots) {
    auto it = j.find(name);
    if (it == j.end()) continue;
    if (!it->is_object()) return fail(std::string("in-house ads store: ") + name + " is not an object");
    ZRKAdsData d;
    std::string why;
    if (!readText(*it, "id", d.id, why) || !readText(*it, "fileName", d.fileName, why) ||
        !readText(*it, "urlRedirect", d.urlRedirect, why))
      return fail(std::string("in-house ads store: ") + name + "." + why);
    if (auto t = it->find("type"); t != it->end()) {
      if (!t->is_number_integer()) return fail(std::string("in-house ads store: ") + name + ".type is not an integer");
      // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would
      // become -1 and pass the signed test. 2147483647 is kept and 2147483648 is refused, so the
      // cast to int below loses nothing.
      if (t->is_number_unsigned() ? t->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                                  : (t->get<int64_t>() < std::numeric_limits<int>::min() ||
                                     t->get<int64_t>() > std::numeric_limits<int>::max()))
        return fail(std::string("in-house ads store: ") + name + ".type is out of range");
      d.type = static_cast<int>(t->get<int64_t>());
    }
    if (!isEmpty(d)) store.*slot = std::move(d);
  }
  return store;
}

std::string storeFileBytes(const ZRKAdsStore& store) { return nrbf::writeStringRecord(storeToJson(store)); }

}  // namespace calmora::inhouse
