// The in-house ads store file: any bytes go through the string-record reader and the store
// parser without crashing; an accepted store writes JSON that reads back to the same JSON.
#include "game/ads/inhouse/zrk_ads_store_file.h"
#include "game/ads/nrbf_string_record.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  // Both the framed file and a bare JSON text are worth feeding the parser.
  auto text = calmora::nrbf::parseStringRecord(bytes);
  std::string json = text ? *text : std::string(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto store = calmora::inhouse::storeFromJson(json, &error);
  if (!store) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::string once = calmora::inhouse::storeToJson(*store);
  auto again = calmora::inhouse::storeFromJson(once);
  if (!again || calmora::inhouse::storeToJson(*again) != once) std::abort();
  auto framed = calmora::nrbf::parseStringRecord(calmora::inhouse::storeFileBytes(*again));
  if (!framed || *framed != once) std::abort();
  return 0;
}
