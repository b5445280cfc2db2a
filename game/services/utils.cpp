/*
 * Moves date-times onto a clock that starts in 2000 and scrambles text with a repeating key.
 */
#include "game/services/utils.h"

namespace calmora::Utils {

namespace {
constexpr double kEpoch2000 = 946684800.0;  // 2000-01-01 00:00 in seconds since 1970
}

double ConvertToUnixTime(const DateTime& dateTime) { return dateTime.secondsSince1970() - kEpoch2000; }

std::u16string XOROperator(std::u16string_view input, std::u16string_view key) {
  std::u16string out(input);
  if (key.empty()) return out;
  // Running the result through the same key restores the text, since x ^ k ^ k is x.
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(out[i] ^ key[i % key.size()]);
  return out;
}

}  // namespace calmora::Utils
