#pragma once
// Named timers on the game clock whose totals survive launches in a small file of the data
// folder. Main thread only.
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/storage/files.h"
#include "engine/storage/json_limits.h"
#include "engine/storage/persistent_path.h"
#include "engine/time/time_state.h"
#include "game/sdk/zrk_duration_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace calmora {

enum class ZRKDurationMode { MultipleKey = 1, SingleKey = 2 };

namespace zrk_detail {
inline std::string KeyText(const std::string& key) { return key; }
inline std::string KeyText(int key) { return std::to_string(key); }
inline bool KeyFrom(const std::string& text, std::string& out) {
  out = text;
  return true;
}
inline bool KeyFrom(const std::string& text, int& out) {
  auto v = eng::parseInt(text);
  if (!v || *v < INT_MIN || *v > INT_MAX) return false;
  out = static_cast<int>(*v);
  return true;
}
}  // namespace zrk_detail

template <typename T>
class ZRKDuration {
 public:
  std::filesystem::path dataPath;
  std::map<T, float> duration;       // stored seconds per key
  std::vector<T> keys;               // in the order first started or loaded
  std::map<T, double> dictStartTime;  // game clock at the last (re)start of each running key
  ZRKDurationMode mode = ZRKDurationMode::MultipleKey;

  ZRKDuration(const std::string& fileName, ZRKDurationMode mode_)
      : mode(mode_) {
    // Without a data folder the record lives in memory only.
    if (!eng::PersistentPath::get().empty()) dataPath = eng::PersistentPath::get() / fileName;
  }
  virtual ~ZRKDuration() = default;

  virtual void OnLoadGame() { LoadDataFromFile(); }

  // A damaged file is logged and ignored; the next save replaces it.
  virtual void LoadDataFromFile() {
    if (dataPath.empty() || !eng::files::exists(dataPath)) return;
    auto text = eng::files::readAll(dataPath, eng::jsonlimits::kStoredFileBytes);
    if (!text) {
      eng::log::error("ZRKDuration GetDataFromFile: cannot read {}", dataPath.filename().string());
      return;
    }
    if (text->empty()) return;
    std::vector<std::pair<std::string, double>> entries;
    std::string error;
    if (!ZRKDurationFile::Parse(*text, entries, error)) {
      eng::log::error("ZRKDuration GetDataFromFile: {}", error);
      return;
    }
    std::map<T, float> loaded;
    std::vector<T> order;
    for (const auto& [name, seconds] : entries) {
      T key;
      if (!zrk_detail::KeyFrom(name, key)) {
        eng::log::error("ZRKDuration GetDataFromFile: the key \"{}\" is not valid", name);
        return;
      }
      if (!loaded.count(key)) order.push_back(key);
      loaded[key] = static_cast<float>(seconds);
    }
    duration = std::move(loaded);
    keys = std::move(order);
    InitStartTime();
  }

  virtual void InitStartTime() {
    double now = eng::Time::time();
    for (const T& k : keys) dictStartTime[k] = now;
  }

  virtual void ClearAll() {
    duration.clear();
    keys.clear();
    dictStartTime.clear();
  }

  virtual void Start(const T& key) {
    if (mode == ZRKDurationMode::SingleKey) ClearAll();
    duration[key] = 0;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    dictStartTime[key] = eng::Time::time();
  }

  // Whole seconds, halves to the even neighbour.
  virtual int GetDuration(const T& key) const {
    auto it = duration.find(key);
    if (it == duration.end()) return 0;
    double elapsed = 0;
    if (auto s = dictStartTime.find(key); s != dictStartTime.end()) elapsed = eng::Time::time() - s->second;
    double total = std::nearbyint(elapsed + static_cast<double>(it->second));
    if (!std::isfinite(total)) return 0;
    return static_cast<int>(std::clamp(total, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
  }

  virtual void RemoveKey(const T& key) {
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    duration.erase(key);
    dictStartTime.erase(key);
  }

  // Write failures are not retried: the totals stay in memory for the next save.
  virtual void SaveData() {
    if (dataPath.empty()) return;
    std::vector<std::pair<std::string, float>> entries;
    for (const T& k : keys)
      if (auto it = duration.find(k); it != duration.end()) entries.emplace_back(zrk_detail::KeyText(k), it->second);
    eng::files::writeAtomic(dataPath, ZRKDurationFile::Write(entries));
  }

  // Freezes the timers at their whole-second totals until the next InitStartTime.
  virtual void SaveAllData() {
    for (const T& k : keys) duration[k] = static_cast<float>(GetDuration(k));
    dictStartTime.clear();
    SaveData();
  }

  virtual void OnAppPause(bool pause) {
    if (pause) SaveAllData();
    else InitStartTime();
  }
  virtual void OnAppQuit() { SaveAllData(); }
};

}  // namespace calmora
