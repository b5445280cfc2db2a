#pragma once
// The folder of remote documents that ships with the emulator: share/calmora/services/documents
// above the program. The build tree's copy links back to tools/services/documents, so developers
// edit those files to change what a local run fetches. Empty when there is none.
#include <filesystem>

namespace calmora::services {

std::filesystem::path bundledDocumentsDir();
// The dashboard page's files beside them (share/calmora/services/dashboard, linked to
// tools/services/dashboard in a build tree). Empty when there are none.
std::filesystem::path bundledDashboardDir();

}  // namespace calmora::services
