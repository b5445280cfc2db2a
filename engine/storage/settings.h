#pragma once
// Typed key/value store persisted to one JSON file. Main thread only.
//
// Every set only touches memory and marks the store dirty; the frame loop calls flushIfDirty()
// at the end of each frame and on pause and quit, so many writes in one frame cost one file write.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace eng {

class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";

  // Memory only: nothing is read or written. Used when no data folder is known.
  Settings();
  // Loads `file` now. A missing file gives an empty store; a broken one is logged, moved aside
  // to "<file>.broken" and also gives an empty store.
  explicit Settings(std::filesystem::path file);
  ~Settings();  // flushes pending changes
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  static std::unique_ptr<Settings> forDataFolder(const std::filesystem::path& dir);

  // Keys are typed: reading a key with another type than it was stored with gives the default.
  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0.0f) const;
  std::string getString(std::string_view key, std::string_view def = {}) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();
  std::size_t size() const { return values_.size(); }

  bool isDirty() const { return dirty_; }
  // Writes if something changed. After a failed write, retries are spaced out so a broken disk
  // does not cost a write attempt and a log line every frame.
  bool flushIfDirty();
  // Writes now, dirty or not. False when the write failed (the store stays dirty).
  bool save();
  const std::filesystem::path& file() const { return file_; }

  // Process-wide store for game code. Without an installed one, a memory-only store is used.
  static Settings& instance();
  // Replaces the process-wide store and returns the previous one (flush it if you keep it).
  static std::unique_ptr<Settings> install(std::unique_ptr<Settings> settings);

  // Installs a store for one scope (a test, an engine run) and puts the previous one back.
  class Scoped {
   public:
    explicit Scoped(std::unique_ptr<Settings> settings) : previous_(install(std::move(settings))) {}
    ~Scoped() { install(std::move(previous_)); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    std::unique_ptr<Settings> previous_;
  };

 private:
  using Value = std::variant<int, float, std::string>;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  template <typename T>
  void set(std::string_view key, T&& value);
  void load();

  std::filesystem::path file_;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
  bool dirty_ = false;
  int flushBackoff_ = 0;
  int failedWrites_ = 0;
};

}  // namespace eng
