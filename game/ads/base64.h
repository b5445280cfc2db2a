#pragma once
// Base64 text of binary data (standard alphabet, with padding).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calmora {

std::string base64Encode(const std::vector<uint8_t>& bytes);
// None when the text holds anything but Base64 characters, padding and whitespace.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace calmora
