/*
 * Paints each entry at full icon size, shrinks it to the cell width and copies it into a grid on
 * one light sheet.
 */
#include "game/app/icons/contact_sheet.h"

#include <algorithm>

#include "engine/render/paint/resample.h"

namespace calmora::icons {

eng::Texture2D contactSheet(std::span<const IconEntry> entries, int cell, int columns) {
  const int gap = cell / 8;
  const int n = static_cast<int>(entries.size());
  // Rounds up, so 12 entries in 11 columns need 2 rows; columns must be above zero.
  const int rows = (n + columns - 1) / columns;
  const int w = columns * (cell + gap) + gap, h = rows * (cell + gap) + gap;
  eng::Texture2D sheet(w, std::max(h, 1), {246, 244, 250, 255});
  for (int i = 0; i < n; ++i) {
    const IconEntry& e = entries[static_cast<std::size_t>(i)];
    auto full = paintIcon(e, kIconPixels);
    int ch = std::max(1, static_cast<int>(static_cast<float>(cell) * e.aspect));
    eng::Texture2D small = eng::paint::resampled(*full, cell, ch);
    int col = i % columns, row = i / columns;
    // Rows count down from the top edge, and a picture shorter than its cell is centred
    // vertically.
    eng::paint::blit(small, sheet, gap + col * (cell + gap), h - (row + 1) * (cell + gap) + (cell - ch) / 2);
  }
  return sheet;
}

}  // namespace calmora::icons
