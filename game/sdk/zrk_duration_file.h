#pragma once
// Text of a duration file: one JSON object, one member per key, seconds as numbers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calmora::ZRKDurationFile {

std::string Write(const std::vector<std::pair<std::string, float>>& entries);
// Members in file order. False, with a reason, for anything but an object of finite numbers.
bool Parse(std::string_view text, std::vector<std::pair<std::string, double>>& out, std::string& error);

}  // namespace calmora::ZRKDurationFile
