/*
 * Answers for a document from two layers: texts set at run time, kept in memory, and JSON files in
 * a folder, read at each request. A lookup tries the memory layer first and falls back to the
 * file; the full listing reads the files and then lays the overrides on top. One mutex guards the
 * overrides and the folder path, and is not held while files are read. Keys become file names, so
 * they are validated before a path is built from them.
 */
#include "tools/services/document_store.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "tools/services/document_key.h"

namespace calmora::services {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kExtension = ".json";

// The setters and clearOverride use this logging check; lookups call isValidDocumentKey directly
// and stay silent. The key is cut to 80 bytes to bound the log line.
bool checkKey(std::string_view key) {
  if (isValidDocumentKey(key)) return true;
  eng::log::warn("Services emulator: refused document key \"{}\"", key.substr(0, 80));
  return false;
}
}  // namespace

DocumentStore::DocumentStore(fs::path dir) : dir_(std::move(dir)) {}

void DocumentStore::setDirectory(fs::path dir) {
  std::lock_guard lock(mutex_);
  dir_ = std::move(dir);
}

fs::path DocumentStore::directory() const {
  std::lock_guard lock(mutex_);
  return dir_;
}

bool DocumentStore::setDocument(std::string_view key, std::string text) {
  if (!checkKey(key)) return false;
  std::lock_guard lock(mutex_);
  // The text being replaced is left out of the sum. With four overrides of 4 MiB, replacing one by
  // another 4 MiB gives exactly 16 MiB and passes, while a fifth of one byte is refused.
  std::size_t total = text.size();
  for (const auto& [k, v] : overrides_)
    if (k != key) total += v.size();
  if (text.size() > kMaxDocumentBytes || total > kMaxOverrideBytes) {
    eng::log::warn("Services emulator: refused document {} of {} bytes: the overrides would pass {} bytes", key,
                   text.size(), kMaxOverrideBytes);
    return false;
  }
  overrides_[std::string(key)] = std::move(text);
  return true;
}

bool DocumentStore::setDocumentFromFile(std::string_view key, const fs::path& file) {
  if (!checkKey(key)) return false;
  // Read before any lock is taken; setDocument locks for itself, and the mutex is not recursive.
  auto text = eng::files::readAll(file, kMaxDocumentBytes);
  if (!text) {
    eng::log::warn("Services emulator: cannot read {} for document {}", file.string(), key);
    return false;
  }
  return setDocument(key, std::move(*text));
}

bool DocumentStore::clearOverride(std::string_view key) {
  if (!checkKey(key)) return false;
  std::lock_guard lock(mutex_);
  // std::less<> lets find take the string_view without building a string. A key with no override
  // is no failure.
  if (auto it = overrides_.find(key); it != overrides_.end()) overrides_.erase(it);
  return true;
}

void DocumentStore::clearOverrides() {
  std::lock_guard lock(mutex_);
  overrides_.clear();
}

std::optional<std::string> DocumentStore::readFile(const fs::path& dir, std::string_view key) const {
  // An empty folder joined with the name would give a relative path and read from the working
  // directory.
  if (dir.empty()) return std::nullopt;
  fs::path file = dir / (std::string(key) + std::string(kExtension));
  std::error_code ec;
  // A missing file is an ordinary "no such document", so it is not logged; an oversized one is.
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  auto size = fs::file_size(file, ec);
  if (ec || size > kMaxDocumentBytes) {
    eng::log::warn("Services emulator: skipped {} (unreadable or over {} bytes)", file.string(), kMaxDocumentBytes);
    return std::nullopt;
  }
  return eng::files::readAll(file, kMaxDocumentBytes);
}

std::optional<std::string> DocumentStore::document(std::string_view key) const {
  if (!isValidDocumentKey(key)) return std::nullopt;
  fs::path dir;
  {
    // The override is copied out, or the folder path is, before the lock is released.
    std::lock_guard lock(mutex_);
    if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
    dir = dir_;
  }
  // Files are read outside the lock: setters never wait for the disk.
  return readFile(dir, key);
}

std::optional<std::string> DocumentStore::folderDocument(std::string_view key) const {
  if (!isValidDocumentKey(key)) return std::nullopt;
  return readFile(directory(), key);
}

bool DocumentStore::overridden(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return overrides_.find(key) != overrides_.end();
}

std::map<std::string, std::string, std::less<>> DocumentStore::all() const {
  std::map<std::string, std::string, std::less<>> out;
  fs::path dir = directory();
  if (!dir.empty()) {
    for (const auto& name : eng::files::listFiles(dir)) {
      // The length test drops a file named just ".json", whose key would be empty.
      // "ConfigAds.json" has 14 characters and leaves the 9 of "ConfigAds".
      if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) continue;
      std::string key = name.substr(0, name.size() - kExtension.size());
      // A file whose name is no plain key is never served.
      if (!isValidDocumentKey(key)) continue;
      if (auto text = readFile(dir, key)) out[key] = std::move(*text);
    }
  }
  // Locked only after the disk reads. Assigning last makes an override replace the file's text
  // under the same key.
  std::lock_guard lock(mutex_);
  for (const auto& [k, v] : overrides_) out[k] = v;
  return out;
}

}  // namespace calmora::services
