/*
 * Checks one value of the run report against an expectation. The report text is parsed, the key is
 * followed through nested objects, and the value found is compared according to its JSON type. An
 * empty result means the expectation holds; a bad key, value or operator comes back as a message,
 * just as a failed comparison does.
 */
#include "engine/runtime/report_expect.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

// Takes one dotted part per turn: "toy.popped" steps into "toy", then "popped". Null as soon as a
// part is absent or the value reached is not an object.
const Json* lookUp(const Json& root, std::string_view key) {
  const Json* at = &root;
  while (!key.empty()) {
    const size_t dot = key.find('.');
    const std::string part(key.substr(0, dot));
    if (!at->is_object() || !at->contains(part)) return nullptr;
    at = &(*at)[part];
    key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
  }
  return at;
}

std::optional<double> parseNumber(std::string_view text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// An unknown operator gives nullopt, not false, so the caller can tell a mistyped operator from a
// comparison that failed.
template <typename T>
std::optional<bool> compare(const T& a, std::string_view op, const T& b) {
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> checkReportValue(std::string_view reportJson, std::string_view key, std::string_view op,
                                            std::string_view value) {
  // The false turns parse exceptions off; bad text yields a discarded value instead.
  const Json report = Json::parse(reportJson, nullptr, false);
  if (report.is_discarded()) return std::string("the report is not JSON");
  const Json* found = report.contains("state") ? lookUp(report["state"], key) : nullptr;
  if (!found) found = lookUp(report, key);
  if (!found || found->is_null()) return fmt::format("the report has no '{}'", key);

  std::optional<bool> held;
  std::string shown = found->dump();
  if (found->is_number()) {
    std::optional<double> want = parseNumber(value);
    if (!want) return fmt::format("'{}' is a number, '{}' is not", key, value);
    held = compare(found->get<double>(), op, *want);
  } else if (found->is_boolean()) {
    if (value != "true" && value != "false") return fmt::format("'{}' is true or false, not '{}'", key, value);
    if (op != "==" && op != "!=") return fmt::format("'{}' is true or false: only == and != compare it", key);
    held = compare(found->get<bool>(), op, value == "true");
  } else if (found->is_string()) {
    // Strings compare character by character, so "10" < "9" holds. The message then shows the text
    // without the quotes dump() adds.
    held = compare(found->get<std::string>(), op, std::string(value));
    shown = found->get<std::string>();
  } else {
    return fmt::format("'{}' is not a single value", key);
  }
  if (!held) return fmt::format("unknown comparison '{}' (== != < <= > >=)", op);
  if (!*held) return fmt::format("{} is {}, expected {} {}", key, shown, op, value);
  return std::nullopt;
}

}  // namespace eng
