/*
 * Finds the running executable through /proc, then climbs a few parent folders looking for a
 * shared data folder that contains a given marker.
 */
#include "engine/storage/install_dir.h"

#include <system_error>

namespace eng {

namespace {
// Deep enough for a test program under build/<preset>/tests/<area>/; an install needs one.
constexpr int kLevelsUp = 4;
}  // namespace

std::filesystem::path executablePath() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : p;
}

std::filesystem::path findShareDir(const std::filesystem::path& executable, std::string_view app,
                                   std::string_view marker) {
  if (executable.empty()) return {};
  std::error_code ec;
  std::filesystem::path dir = executable.parent_path();
  for (int i = 0; i < kLevelsUp && !dir.empty(); ++i) {
    // Climbs before testing, so the executable's own folder is not searched: /opt/x/bin/prog tries
    // /opt/x/share first.
    dir = dir.parent_path();
    auto candidate = dir / "share" / app;
    if (std::filesystem::exists(candidate / marker, ec)) return candidate;
    // The root is its own parent, so climbing further would repeat the same test.
    if (dir == dir.root_path()) break;
  }
  return {};
}

}  // namespace eng
