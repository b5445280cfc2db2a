/*
 * Finds the emulator's bundled folders by searching from the running program's path for a share
 * directory holding the wanted subfolder. Each search runs once per process, on the first call,
 * and its result is kept, even when empty.
 */
#include "tools/services/bundled_documents.h"

#include "engine/core/log.h"
#include "engine/storage/install_dir.h"

namespace calmora::services {

std::filesystem::path bundledDocumentsDir() {
  // The static is initialised once even with several threads, so the warning is logged at most
  // once and a folder added later goes unnoticed until a restart.
  static const std::filesystem::path dir = [] {
    auto share = eng::findShareDir(eng::executablePath(), "calmora", "services/documents");
    if (share.empty()) {
      eng::log::warn("No share/calmora/services/documents beside the program; serving no remote documents");
      return std::filesystem::path();
    }
    return share / "services" / "documents";
  }();
  return dir;
}

std::filesystem::path bundledDashboardDir() {
  static const std::filesystem::path dir = [] {
    auto share = eng::findShareDir(eng::executablePath(), "calmora", "services/dashboard");
    if (share.empty()) {
      eng::log::warn("No share/calmora/services/dashboard beside the program; the dashboard page is not served");
      return std::filesystem::path();
    }
    return share / "services" / "dashboard";
  }();
  return dir;
}

}  // namespace calmora::services
