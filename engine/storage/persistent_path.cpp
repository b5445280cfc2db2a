/*
 * Picks the app's data folder and holds the process-wide path. resolve() creates the folder but
 * does not store it, so the caller must pass the result to set() before get() returns a non-empty
 * path. get() returns a reference to the shared path, so a later set() changes what its holders
 * see.
 */
#include "engine/storage/persistent_path.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <cstdlib>

namespace eng {
namespace fs = std::filesystem;
namespace {

fs::path& current() {
  static fs::path p;
  return p;
}

std::optional<std::string> processEnv(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  // An empty variable counts as unset, so the next choice is tried.
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

fs::path pick(const DataFolderOptions& o) {
  auto env = o.getEnv ? o.getEnv : processEnv;
  if (!o.explicitDir.empty()) return o.explicitDir;
  if (!o.envVar.empty())
    if (auto v = env(o.envVar)) return *v;
  if (!o.overrideDir.empty()) return o.overrideDir;
  // Checked this late because the choices above do not use the app name.
  if (o.appName.empty() || !files::isSafeFileName(o.appName)) {
    log::error("Data folder: invalid app name \"{}\"", o.appName);
    return {};
  }
  // The XDG rules say a relative value is invalid and must be ignored.
  if (auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) return fs::path(*xdg) / o.appName;
  // With XDG_DATA_HOME=data (relative), HOME=/home/u and app name demo, this gives
  // /home/u/.local/share/demo.
  if (auto home = env("HOME")) return fs::path(*home) / ".local" / "share" / o.appName;
  log::error("Data folder: neither XDG_DATA_HOME nor HOME is set");
  return {};
}

}  // namespace

fs::path PersistentPath::resolve(const DataFolderOptions& options) {
  fs::path dir = pick(options);
  if (dir.empty() || !files::createDirectories(dir)) return {};
  return dir;
}

void PersistentPath::set(fs::path dir) { current() = std::move(dir); }

const fs::path& PersistentPath::get() { return current(); }

}  // namespace eng
