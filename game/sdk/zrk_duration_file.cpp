#include "game/sdk/zrk_duration_file.h"

#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace calmora::ZRKDurationFile {

std::string Write(const std::vector<std::pair<std::string, float>>& entries) {
  // Member by member: an ordered tree would scan every earlier key for each one it takes.
  std::string out = "{";
  for (const auto& [key, seconds] : entries) {
    if (out.size() > 1) out += ',';
    out += nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out += ':';
    out += nlohmann::json(static_cast<double>(seconds)).dump();
  }
  return out + "}";
}

namespace {

// Reads the members of the top-level object straight into a list. A tree of the whole file
// would keep file order only through a map whose every insert scans all earlier keys.
class MemberReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::vector<std::pair<std::string, double>> entries;
  std::string error;

  bool null() override { return notANumber(); }
  bool boolean(bool) override { return notANumber(); }
  bool number_integer(number_integer_t v) override { return number(static_cast<double>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return number(static_cast<double>(v)); }
  bool number_float(number_float_t v, const string_t&) override { return number(v); }
  bool string(string_t&) override { return notANumber(); }
  bool binary(binary_t&) override { return notANumber(); }
  bool start_object(std::size_t) override {
    if (depth_++ == 0) return true;
    return notANumber();
  }
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0) return fail("the file does not hold a JSON object");
    return notANumber();
  }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return fail("the file is not valid JSON");
  }

 private:
  bool fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }
  bool notANumber() {
    if (depth_ == 0) return fail("the file does not hold a JSON object");
    return fail("the value of \"" + key_ + "\" is not a number");
  }
  bool number(double v) {
    if (depth_ == 0) return fail("the file does not hold a JSON object");
    if (!std::isfinite(v)) return notANumber();
    // Totals are kept as float; a larger value would load as infinity and never save again.
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
      return fail("the value of \"" + key_ + "\" is out of range");
    entries.emplace_back(key_, v);
    return true;
  }
  int depth_ = 0;
  std::string key_;
};

}  // namespace

bool Parse(std::string_view text, std::vector<std::pair<std::string, double>>& out, std::string& error) {
  if (const char* why = eng::jsonlimits::refusal(text, eng::jsonlimits::kStoredFileBytes)) {
    error = std::string("the file is ") + why;
    return false;
  }
  MemberReader reader;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader) || !reader.error.empty()) {
    error = reader.error.empty() ? "the file is not valid JSON" : reader.error;
    return false;
  }
  out = std::move(reader.entries);
  return true;
}

}  // namespace calmora::ZRKDurationFile
