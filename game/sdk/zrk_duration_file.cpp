#include "game/sdk/zrk_duration_file.h"

#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace calmora::ZRKDurationFile {

std::string Write(const std::vector<std::pair<std::string, float>>& entries) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [key, seconds] : entries) j[key] = static_cast<double>(seconds);
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Parse(std::string_view text, std::vector<std::pair<std::string, double>>& out, std::string& error) {
  if (const char* why = eng::jsonlimits::refusal(text, eng::jsonlimits::kStoredFileBytes)) {
    error = std::string("the file is ") + why;
    return false;
  }
  auto j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    error = "the file is not valid JSON";
    return false;
  }
  if (!j.is_object()) {
    error = "the file does not hold a JSON object";
    return false;
  }
  std::vector<std::pair<std::string, double>> entries;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      error = "the value of \"" + it.key() + "\" is not a number";
      return false;
    }
    // Totals are kept as float; a larger value would load as infinity and never save again.
    if (std::fabs(it->get<double>()) > static_cast<double>(std::numeric_limits<float>::max())) {
      error = "the value of \"" + it.key() + "\" is out of range";
      return false;
    }
    entries.emplace_back(it.key(), it->get<double>());
  }
  out = std::move(entries);
  return true;
}

}  // namespace calmora::ZRKDurationFile
