#pragma once
// The remote documents the emulator serves: one editable file per key in its folder
// ("ConfigAds.json" is the document "ConfigAds"), read afresh at every request, with run-time
// overrides on top. A key with neither file nor override is absent. Thread-safe.
#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace calmora::services {

class DocumentStore {
 public:
  // Larger files are skipped (logged), so a stray file cannot blow up every answer.
  static constexpr std::size_t kMaxDocumentBytes = 4u << 20;
  // Overrides come from local clients: together they may hold this much, then new ones are refused.
  static constexpr std::size_t kMaxOverrideBytes = 16u << 20;

  // An empty folder means: overrides only.
  explicit DocumentStore(std::filesystem::path dir = {});

  void setDirectory(std::filesystem::path dir);
  std::filesystem::path directory() const;

  // All refuse (false, logged) a key that is not a plain name; see isValidDocumentKey. Setting
  // also refuses a text over kMaxDocumentBytes, or one that would pass kMaxOverrideBytes.
  bool setDocument(std::string_view key, std::string text);
  // Reads `file` now and serves its text as `key`; false when the key or the read fails.
  bool setDocumentFromFile(std::string_view key, const std::filesystem::path& file);
  // Drops the override: the folder's file (or nothing) is served again.
  bool clearOverride(std::string_view key);
  void clearOverrides();

  std::optional<std::string> document(std::string_view key) const;
  // What the folder holds for `key`, under any override: the built-in default.
  std::optional<std::string> folderDocument(std::string_view key) const;
  bool overridden(std::string_view key) const;
  // Every served document by key: the folder's files, then the overrides over them.
  std::map<std::string, std::string, std::less<>> all() const;

 private:
  std::optional<std::string> readFile(const std::filesystem::path& dir, std::string_view key) const;

  mutable std::mutex mutex_;
  std::filesystem::path dir_;
  std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace calmora::services
