#pragma once
// The in-house ads store as it is kept in "zrk_ads_inhouse.dat": its JSON text (seven slots in
// a fixed order; an empty slot as empty texts and type 0) in the same one-string-record framing
// as the pacing store's counters file.
#include "game/sdk/zrk_ads_store.h"

#include <optional>
#include <string>
#include <string_view>

namespace calmora::inhouse {

std::string storeToJson(const ZRKAdsStore& store);
// Null (with `error` set) unless the text is a JSON object whose slots, where present, are
// objects with members of the right kinds. Missing slots and members keep their empty values; a
// slot with only empty values holds no ad.
std::optional<ZRKAdsStore> storeFromJson(std::string_view text, std::string* error = nullptr);

// The whole file: the framed JSON.
std::string storeFileBytes(const ZRKAdsStore& store);

}  // namespace calmora::inhouse
