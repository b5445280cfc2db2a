#pragma once
// A contact sheet: pictures shrunk into equal cells in rows, each with its label centred below,
// for looking a set of screenshots over at a glance.
#include <span>
#include <string>

#include "engine/render/texture2d.h"

namespace eng::paint {

struct LabelledPicture {
  const Texture2D* picture = nullptr;  // null leaves the cell empty, with its label
  std::string label;
};

// Cells are `cellWidth` wide and as tall as the first picture's aspect asks; pictures keep
// their aspect inside them. Rows of `columns` from the top left.
Texture2D labelledSheet(std::span<const LabelledPicture> items, int cellWidth = 180, int columns = 6);

}  // namespace eng::paint
