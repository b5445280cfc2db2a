/*
 * Keeps int, float and string values in one in-memory map and stores them as a JSON document with
 * one section per type. The file is read once, by the constructor that takes a path; after that,
 * setters and deletes touch only the map and the dirty flag. flushIfDirty() turns a dirty store
 * into a save and waits between attempts after a failure. A process-wide pointer, swapped by
 * install(), decides which store instance() returns.
 */
#include "engine/storage/settings.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json_limits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;
constexpr int kMaxBackoffFrames = 600;

// A function-local static is built on first use, so it is ready whatever order other globals start
// up in.
std::unique_ptr<Settings>& slot() {
  static std::unique_ptr<Settings> s;
  return s;
}

}  // namespace

Settings::Settings() = default;

Settings::Settings(fs::path file) : file_(std::move(file)) { load(); }

Settings::~Settings() {
  // Ignores any backoff still counting down, because the values are gone after this.
  if (dirty_ && !file_.empty()) save();
}

std::unique_ptr<Settings> Settings::forDataFolder(const fs::path& dir) {
  return std::make_unique<Settings>(dir / kFileName);
}

void Settings::load() {
  auto text = files::readAll(file_, jsonlimits::kStoredFileBytes);
  if (!text) return;
  // The refusal check comes before parsing, so refused text never reaches the parser. The last
  // argument of parse makes a syntax error give a discarded value instead of an exception.
  const bool refused = jsonlimits::refusal(*text, jsonlimits::kStoredFileBytes) != nullptr;
  json doc = refused ? json(nullptr) : json::parse(*text, nullptr, false);
  auto sectionOk = [&](const char* name) { return !doc.contains(name) || doc[name].is_object(); };
  if (refused || doc.is_discarded() || !doc.is_object() || !sectionOk("ints") || !sectionOk("floats") ||
      !sectionOk("strings")) {
    // Without the move, the next save would overwrite the broken content under the same name.
    fs::path aside = file_;
    aside += ".broken";
    std::error_code ec;
    fs::rename(file_, aside, ec);
    log::warn("Settings file {} is broken; kept as {} and starting empty", file_.string(), aside.string());
    return;
  }
  const json empty = json::object();
  // Hands out references, so `empty` must outlive the loops below.
  auto section = [&](const char* name) -> const json& { return doc.contains(name) ? doc[name] : empty; };
  std::size_t skipped = 0;
  // An entry of 3000000000 is skipped rather than narrowed. emplace keeps the first value, so a
  // key found in both ints and floats stays an int.
  for (auto& [k, v] : section("ints").items()) {
    if (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
        v.get<long long>() <= std::numeric_limits<int>::max())
      values_.emplace(k, static_cast<int>(v.get<long long>()));
    else
      ++skipped;
  }
  for (auto& [k, v] : section("floats").items()) {
    // Whole numbers are accepted too: 2 in this section loads as 2.0f.
    if (v.is_number()) values_.emplace(k, v.get<float>());
    else ++skipped;
  }
  for (auto& [k, v] : section("strings").items()) {
    if (v.is_string()) values_.emplace(k, v.get<std::string>());
    else ++skipped;
  }
  if (skipped) log::warn("Settings file {}: skipped {} malformed entries", file_.string(), skipped);
}

template <typename T>
void Settings::set(std::string_view key, T&& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), Value(std::forward<T>(value)));
  } else {
    Value v(std::forward<T>(value));
    // Variant equality includes the type: setting int 1 again leaves the store as it was, while
    // float 1.0 over int 1 counts as a change.
    if (it->second == v) return;
    it->second = std::move(v);
  }
  dirty_ = true;
}

int Settings::getInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float Settings::getFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string Settings::getString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

void Settings::setInt(std::string_view key, int value) { set(key, value); }
void Settings::setFloat(std::string_view key, float value) { set(key, value); }
void Settings::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Settings::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool Settings::flushIfDirty() {
  if (!dirty_) return true;
  // Each call while dirty uses up one count, so the wait is measured in calls, not in time.
  if (flushBackoff_ > 0) {
    --flushBackoff_;
    return false;
  }
  return save();
}

bool Settings::save() {
  // Clearing the flag lets a memory-only store report success instead of staying dirty.
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  json ints = json::object(), floats = json::object(), strings = json::object();
  for (const auto& [k, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) ints[k] = *i;
    else if (auto* f = std::get_if<float>(&v)) floats[k] = *f;
    else strings[k] = std::get<std::string>(v);
  }
  json doc = {{"version", kFormatVersion}, {"ints", std::move(ints)}, {"floats", std::move(floats)},
              {"strings", std::move(strings)}};
  // Stored strings may hold any bytes; invalid UTF-8 is replaced rather than failing the save.
  std::string text = doc.dump(1, ' ', false, json::error_handler_t::replace);
  if (!files::writeAtomic(file_, text)) {
    failedWrites_ = std::min(failedWrites_ + 1, 10);
    // The wait doubles per failure in a row: 2 calls after the first, 4 after the second, 512
    // after the ninth, then 600. Capping the count at 10 keeps the shift small.
    flushBackoff_ = std::min(kMaxBackoffFrames, 1 << failedWrites_);
    return false;
  }
  dirty_ = false;
  failedWrites_ = 0;
  flushBackoff_ = 0;
  return true;
}

Settings& Settings::instance() {
  auto& s = slot();
  if (!s) {
    log::warn("Settings used before a store was installed; using a memory-only store");
    s = std::make_unique<Settings>();
  }
  return *s;
}

std::unique_ptr<Settings> Settings::install(std::unique_ptr<Settings> settings) {
  // After the swap the parameter holds the old store. A caller that drops the result destroys it,
  // which saves its pending changes.
  std::swap(slot(), settings);
  return settings;
}

}  // namespace eng
