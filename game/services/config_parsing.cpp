/*
 * Turns the text of each remote configuration document into its record or list of records. Every
 * parser goes through parseRoot, which turns away refused text, invalid JSON and the wrong kind of
 * root, and then copies members by name with the field overloads. The list parsers share parseList
 * and differ in the lambda that fills one element. Results are built in a local value and assigned
 * to the output last, so a failed parse leaves the caller's earlier value in place.
 */
#include "game/services/config_types.h"

#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace calmora {
namespace {

using Json = nlohmann::json;

void field(const Json& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it != j.end() && it->is_number()) {
    double v = it->get<double>();
    // The range is tested before the cast because converting a double that int cannot hold is
    // undefined behaviour. Fractions are cut toward zero, so 2.9 gives 2, while 3000000000 leaves
    // out as it was.
    if (std::isfinite(v) && v > -2147483648.0 && v < 2147483648.0) out = static_cast<int>(v);
  }
}
void field(const Json& j, const char* key, bool& out) {
  auto it = j.find(key);
  if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}
void field(const Json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

bool parseRoot(const std::string& text, Json& j, bool wantArray, std::string& error) {
  if (const char* why = eng::jsonlimits::refusal(text, eng::jsonlimits::kDocumentBytes)) {
    error = why;
    return false;
  }
  // With the last argument false, bad text yields a discarded value instead of an exception, so
  // that state must be tested before j is used.
  j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  if (wantArray ? !j.is_array() : !j.is_object()) {
    error = wantArray ? "expected a JSON array" : "expected a JSON object";
    return false;
  }
  return true;
}

template <typename T, typename F>
bool parseList(const std::string& text, std::vector<T>& out, std::string& error, F fill) {
  Json j;
  if (!parseRoot(text, j, true, error)) return false;
  std::vector<T> items;
  for (const auto& e : j) {
    // An element that is not an object is skipped without failing the document: [{"id":"a"}, 5]
    // yields one item.
    if (!e.is_object()) continue;
    T item;
    fill(e, item);
    items.push_back(std::move(item));
  }
  // This replaces the old list rather than adding to it, so an empty array succeeds and leaves an
  // empty list.
  out = std::move(items);
  return true;
}

}  // namespace

bool parseConfigAds(const std::string& text, ConfigAds& out, std::string& error) {
  Json j;
  if (!parseRoot(text, j, false, error)) return false;
  // Filling starts from defaults, not from out, so a member absent from this text does not keep
  // its value from an earlier document.
  ConfigAds c;
  field(j, "StartToyCount", c.StartToyCount);
  field(j, "HomeCount", c.HomeCount);
  field(j, "TimeCheckforNextAd", c.TimeCheckforNextAd);
  field(j, "TimeCheckforNextFortune", c.TimeCheckforNextFortune);
  field(j, "isResetSkinModelNewDay", c.isResetSkinModelNewDay);
  field(j, "fortuneCookiesOn", c.fortuneCookiesOn);
  out = c;
  return true;
}

bool parseToyDatas(const std::string& text, std::vector<ToyData>& out, std::string& error) {
  // The type of each member picks the field overload. A numeric id does not fit the string one, so
  // the item is kept with an empty id.
  return parseList(text, out, error, [](const Json& e, ToyData& t) {
    field(e, "id", t.id);
    field(e, "type", t.type);
    field(e, "price", t.price);
    field(e, "feature", t.feature);
    field(e, "tag", t.tag);
  });
}

bool parseFortuneCookies(const std::string& text, std::vector<FortuneCookiesData>& out, std::string& error) {
  return parseList(text, out, error, [](const Json& e, FortuneCookiesData& f) {
    field(e, "id", f.id);
    field(e, "message", f.message);
  });
}

bool parsePopupContinue(const std::string& text, std::vector<PopupContinueData>& out, std::string& error) {
  return parseList(text, out, error, [](const Json& e, PopupContinueData& p) {
    field(e, "ID_Game", p.ID_Game);
    field(e, "Quota_Before", p.Quota_Before);
    field(e, "Quota_After", p.Quota_After);
  });
}

bool parseProcessRelax(const std::string& text, std::vector<ProcessRelaxData>& out, std::string& error) {
  return parseList(text, out, error, [](const Json& e, ProcessRelaxData& p) {
    field(e, "ID", p.ID);
    field(e, "Score", p.Score);
  });
}

bool parseModelOffer(const std::string& text, std::vector<ModelOfferData>& out, std::string& error) {
  return parseList(text, out, error, [](const Json& e, ModelOfferData& m) {
    field(e, "ID_Game", m.ID_Game);
    field(e, "Quota_Model", m.Quota_Model);
    field(e, "Cooldown", m.Cooldown);
  });
}

bool parseDeviceIds(const std::string& text, std::vector<DeviceidTestAdsmaxdebug>& out, std::string& error) {
  return parseList(text, out, error, [](const Json& e, DeviceidTestAdsmaxdebug& d) { field(e, "id", d.id); });
}

}  // namespace calmora
