/*
 * Turns the comma-separated option text into a LocalAdsConfig, starting from the defaults and
 * overwriting one field per item. The first bad item ends the parse with an error; when a key is
 * repeated, the last value wins.
 */
#include "game/ads/local/local_ads_config.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace calmora {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool number(std::string_view s, double& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be consumed, so "5s" fails although it starts with a number. from_chars
  // also accepts "inf" and "nan", which the finite test turns away.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

std::optional<LocalAdsConfig> parseAdsOptions(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<LocalAdsConfig> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  LocalAdsConfig c;
  while (!trim(text).empty()) {
    size_t comma = text.find(',');
    std::string_view item = trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    // Empty items are skipped, so "fill=1,,seed=2" and a trailing comma are accepted.
    if (item.empty()) continue;
    size_t eq = item.find('=');
    if (eq == std::string_view::npos) return fail(fmt::format("ads option '{}' has no value", item));
    std::string_view key = trim(item.substr(0, eq)), value = trim(item.substr(eq + 1));
    // Handled ahead of the number check, which would reject the word "off".
    if (key == "close" && value == "off") {
      c.close.reset();
      continue;
    }
    double v;
    if (!number(value, v)) return fail(fmt::format("ads option '{}' needs a number, not '{}'", key, value));
    if (key == "fill") {
      if (v < 0 || v > 1) return fail("ads fill must lie between 0 and 1");
      c.fill = v;
    } else if (key == "seed") {
      // The limit stays below 2^53, up to which a double holds every whole number exactly, so the
      // seed converts without rounding.
      if (v < 0 || v != std::floor(v) || v > 9e15) return fail("ads seed must be a whole number");
      c.seed = static_cast<uint64_t>(v);
    } else if (key == "close") {
      if (v < 0 || v > 3600) return fail("ads close must lie between 0 and 3600 seconds, or be 'off'");
      c.close = v;
    } else {
      // The remaining keys share one range check, so only their target field differs; a null slot
      // means the key is unknown.
      double* slot = key == "latency"     ? &c.latency
                     : key == "init"      ? &c.init
                     : key == "countdown" ? &c.countdown
                     : key == "rewarded"  ? &c.rewarded
                                          : nullptr;
      if (!slot) return fail(fmt::format("unknown ads option '{}'", key));
      if (v < 0 || v > 3600) return fail(fmt::format("ads {} must lie between 0 and 3600 seconds", key));
      *slot = v;
    }
  }
  return c;
}

}  // namespace calmora
