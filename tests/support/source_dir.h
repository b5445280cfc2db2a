#pragma once
// Files of the source tree (play scripts, fixtures) for tests, wherever the build runs them from.
#include <filesystem>
#include <string_view>

namespace calmora::testing {

std::filesystem::path sourcePath(std::string_view relative);

}  // namespace calmora::testing
