#pragma once
// The folder of remote documents that ships with the emulator (tools/services/documents in the
// source tree). Developers edit these files to change what a local run fetches.
#include <filesystem>

namespace calmora::services {

std::filesystem::path bundledDocumentsDir();

}  // namespace calmora::services
