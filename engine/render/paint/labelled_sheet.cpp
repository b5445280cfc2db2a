/*
 * Lays pictures out on one new texture as a labelled grid. The clamped cell width, the item count
 * and the shape of the first picture with a width fix every size up front, because the texture
 * must exist before anything is drawn on it. One pass over the items then paints a backing card,
 * the picture if there is one, and the label. The Painter draws into the same texture that blit
 * writes to, so later calls cover earlier ones.
 */
#include "engine/render/paint/labelled_sheet.h"

#include <algorithm>

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/paint/resample.h"

namespace eng::paint {

Texture2D labelledSheet(std::span<const LabelledPicture> items, int cellWidth, int columns) {
  cellWidth = std::max(16, cellWidth);
  columns = std::max(1, columns);
  const int n = static_cast<int>(items.size());
  const int cols = std::max(1, std::min(columns, n));
  // Rounds up, so 7 items in 6 columns take 2 rows. An empty list still gets one blank row.
  const int rows = std::max(1, (n + cols - 1) / cols);
  float aspect = 16.0f / 9;  // height over width of a phone held upright
  for (const auto& it : items)
    if (it.picture && it.picture->width() > 0) {
      aspect = static_cast<float>(it.picture->height()) / static_cast<float>(it.picture->width());
      break;
    }
  const int cellHeight = std::max(16, static_cast<int>(static_cast<float>(cellWidth) * aspect));
  const int gap = std::max(8, cellWidth / 12);
  const float textSize = std::max(11.0f, static_cast<float>(cellWidth) / 11);
  const int labelHeight = static_cast<int>(textSize * 1.9f);
  const int w = cols * (cellWidth + gap) + gap;
  const int rowHeight = cellHeight + labelHeight + gap;
  const int h = rows * rowHeight + gap;
  Texture2D sheet(w, h, {246, 244, 250, 255});
  Painter painter(sheet);
  const Color ink{0.24f, 0.22f, 0.28f, 1};
  for (int i = 0; i < n; ++i) {
    const LabelledPicture& it = items[static_cast<std::size_t>(i)];
    const int col = i % cols, row = i / cols;
    const int x = gap + col * (cellWidth + gap);
    const int top = h - gap - row * rowHeight;  // y grows upward
    const int cellBottom = top - cellHeight;
    painter.fill(Path::roundedRect({static_cast<float>(x), static_cast<float>(cellBottom), static_cast<float>(cellWidth),
                                    static_cast<float>(cellHeight)},
                                   6),
                 Brush(Color{0.88f, 0.86f, 0.92f, 1}));
    if (it.picture && it.picture->width() > 0 && it.picture->height() > 0) {
      // The smaller ratio fits both sides and also enlarges small pictures: 360x180 in a 180x320
      // cell gives 0.5, hence 180x90, placed 115 pixels above the cell's bottom.
      float scale = std::min(static_cast<float>(cellWidth) / static_cast<float>(it.picture->width()),
                             static_cast<float>(cellHeight) / static_cast<float>(it.picture->height()));
      int pw = std::max(1, static_cast<int>(static_cast<float>(it.picture->width()) * scale));
      int ph = std::max(1, static_cast<int>(static_cast<float>(it.picture->height()) * scale));
      blit(resampled(*it.picture, pw, ph), sheet, x + (cellWidth - pw) / 2, cellBottom + (cellHeight - ph) / 2);
    }
    // The label, shrunk to fit its cell.
    float size = textSize;
    float width = painter.measureText(it.label, size);
    if (width > static_cast<float>(cellWidth)) {
      size *= static_cast<float>(cellWidth) / width;
      // Measured again so that the centring below uses the width at the size actually drawn.
      width = painter.measureText(it.label, size);
    }
    // The baseline sits 0.62 of the label strip below the cell, leaving the rest for descenders.
    Vec2 origin{static_cast<float>(x) + (static_cast<float>(cellWidth) - width) / 2,
                static_cast<float>(cellBottom) - static_cast<float>(labelHeight) * 0.62f};
    painter.text(it.label, origin, size, Brush(ink));
  }
  return sheet;
}

}  // namespace eng::paint
