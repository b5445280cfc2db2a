#pragma once
// The toy gallery's two program modes, used by scripts/screenshots: the registered toys, and
// the contact sheet of their screenshots.
#include <iosfwd>
#include <string>

namespace calmora {

// One line per registered toy scene: its id, a tab, its display name.
void listToys(std::ostream& out);
// Reads "ID PATH" lines (a toy id and its screenshot) and writes the sheet of them, each under
// its display name, to `outPath`. False, with the reason, when nothing could be written.
bool writeContactSheet(std::istream& in, const std::string& outPath, std::string& error);

}  // namespace calmora
