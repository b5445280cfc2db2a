#pragma once
// Where the program's read-only files are: beside its own executable, never at a path fixed when
// it was built, so an installed or copied program finds them wherever it lives.
#include <filesystem>
#include <string_view>

namespace eng {

// The running program's own file (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path executablePath();

// The first share/<app> folder holding `marker` in a folder above the executable's: an install
// has it at <prefix>/bin/../share/<app>, a build tree stages it at its top, a few levels above
// the programs built there. Empty when none is found.
std::filesystem::path findShareDir(const std::filesystem::path& executable, std::string_view app,
                                   std::string_view marker);

}  // namespace eng
