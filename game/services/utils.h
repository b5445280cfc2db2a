#pragma once
// Day-clock seconds (from 2000-01-01 of the given calendar fields) and the reversible text
// scramble used by the save file.
#include "game/services/date_time.h"

#include <string>
#include <string_view>

namespace calmora::Utils {

double ConvertToUnixTime(const DateTime& dateTime);
// Each 16-bit unit of input combined by exclusive-or with key[i % key.size()]. An empty key
// returns the input unchanged.
std::u16string XOROperator(std::u16string_view input, std::u16string_view key);

}  // namespace calmora::Utils
