#include "game/sdk/zrk_json.h"

#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace calmora::ZRKJson {
namespace {

using Json = nlohmann::json;

Json parseObject(std::string_view text) {
  if (const char* why = eng::jsonlimits::refusal(text, eng::jsonlimits::kAnswerBytes))
    throw std::runtime_error(std::string("the answer is ") + why);
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) throw std::runtime_error("the text is not valid JSON");
  if (!j.is_object()) throw std::runtime_error("JSON must represent an object type");
  return j;
}

void field(const Json& j, const char* key, std::string& out) {
  if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

void field(const Json& j, const char* key, bool& out) {
  if (auto it = j.find(key); it != j.end() && it->is_boolean()) out = it->get<bool>();
}

template <typename I>
void integer(const Json& j, const char* key, I& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return;
  if (it->is_number_integer()) {
    // is_number_integer() is also true for unsigned values, and the parser stores nonnegative
    // integers that way. They are compared as unsigned, since a cast to signed first could turn a
    // huge value negative.
    if (it->is_number_unsigned()) {
      auto u = it->get<uint64_t>();
      if (u <= static_cast<uint64_t>(std::numeric_limits<I>::max())) out = static_cast<I>(u);
    } else {
      auto v = it->get<int64_t>();
      if (v >= std::numeric_limits<I>::min() && v <= std::numeric_limits<I>::max()) out = static_cast<I>(v);
    }
    return;
  }
  // The fraction is cut before the range test, so for a 32-bit int 2147483647.5 still passes as
  // 2147483647.
  double d = std::trunc(it->get<double>());
  if (std::isfinite(d) && d >= static_cast<double>(std::numeric_limits<I>::min()) &&
      d <= static_cast<double>(std::numeric_limits<I>::max()))
    out = static_cast<I>(d);
}

}  // namespace

void Read(std::string_view text, LoginResponse& out) {
  Json j = parseObject(text);
  field(j, "accessToken", out.accessToken);
  integer(j, "utcTime", out.utcTime);
  field(j, "userId", out.userId);
  integer(j, "logBatchSize", out.logBatchSize);
  integer(j, "delayTimeSendScore", out.delayTimeSendScore);
}

void Read(std::string_view text, ErrorMessage& out) {
  Json j = parseObject(text);
  field(j, "Message", out.Message);
}

void Read(std::string_view text, UpdateInfo& out) {
  Json j = parseObject(text);
  integer(j, "forceUpdate", out.forceUpdate);
  field(j, "version", out.version);
  field(j, "message", out.message);
  field(j, "link", out.link);
}

void Read(std::string_view text, Campaign& out) {
  Json j = parseObject(text);
  field(j, "id", out.id);
  field(j, "targetUrl", out.targetUrl);
  // Entries are appended to what out.ads already holds. Elements that are not objects are skipped,
  // so the list can be shorter than the array.
  if (auto it = j.find("ads"); it != j.end() && it->is_array()) {
    for (const auto& a : *it) {
      if (!a.is_object()) continue;
      AdsItem item;
      integer(a, "type", item.type);
      field(a, "url", item.url);
      field(a, "name", item.name);
      out.ads.push_back(std::move(item));
    }
  }
}

void ReadItems(std::string_view text, std::vector<MailBoxItem>& out) {
  Json j = parseObject(text);
  // Cleared after the parse: text that throws leaves the old items in place, while an object
  // without an "Items" array gives an empty list.
  out.clear();
  auto it = j.find("Items");
  if (it == j.end() || !it->is_array()) return;
  for (const auto& m : *it) {
    // An element that is not an object still adds a default item, so indexes in out match those in
    // the array.
    MailBoxItem item;
    if (m.is_object()) {
      field(m, "read", item.read);
      field(m, "used", item.used);
      field(m, "metaData", item.metaData);
    }
    out.push_back(std::move(item));
  }
}

std::string WriteUpdateQuery(const LoginInfo& info, std::string_view lang, std::string_view sdkVersion) {
  nlohmann::ordered_json j;
  j["appId"] = info.appId;
  j["os"] = info.os;
  j["version"] = info.version;
  j["lang"] = std::string(lang);
  j["sdkVersion"] = std::string(sdkVersion);
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace calmora::ZRKJson
