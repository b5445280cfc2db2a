#pragma once
// The program's own icon for desktop menus, painted by the game's icon painter.
#include <filesystem>
#include <string>

namespace calmora {

// Writes <dir>/<N>x<N>/apps/calmora.png at the sizes desktop icon themes look for. False, with
// the reason, when a file could not be written.
bool writeAppIcons(const std::filesystem::path& dir, std::string& error);

}  // namespace calmora
