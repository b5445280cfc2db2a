#pragma once
// Booleans kept in the stored settings as the integers 1 and 0.
#include <string_view>

namespace calmora::BoolSettings {

bool SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key);
bool GetBool(std::string_view key, bool defaultValue);

}  // namespace calmora::BoolSettings
