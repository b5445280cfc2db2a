// The ads counters file: any bytes go through the string-record reader and the counters
// parser without crashing; whatever is accepted must write back to the same bytes and state.
#include "game/ads/ads_data.h"
#include "game/ads/nrbf_string_record.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  std::string error;
  auto text = calmora::nrbf::parseStringRecord(bytes, &error);
  if (!text) {
    if (error.empty()) std::abort();
    return 0;
  }
  // The framing of an accepted text reads back to it.
  std::string framed = calmora::nrbf::writeStringRecord(*text);
  auto again = calmora::nrbf::parseStringRecord(framed);
  if (!again || *again != *text) std::abort();
  if (auto counters = calmora::AdsDataCollection::fromJson(*text)) {
    auto back = calmora::AdsDataCollection::fromJson(counters->toJson());
    if (!back || back->toJson() != counters->toJson()) std::abort();
  }
  return 0;
}
