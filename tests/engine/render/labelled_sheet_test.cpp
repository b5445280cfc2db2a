#include "engine/render/paint/labelled_sheet.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

TEST(LabelledSheet, EachPictureFillsItsCellInRowsWithItsLabelBelow) {
  Texture2D red(100, 200, {220, 40, 40, 255}), blue(100, 200, {40, 40, 220, 255});
  std::vector<paint::LabelledPicture> items = {{&red, "Red"}, {&blue, "Blue"}, {nullptr, "Missing"}};
  Texture2D sheet = paint::labelledSheet(items, 60, 2);
  // Two columns of 60-wide cells as tall as the pictures' aspect (120) with their labels: two rows.
  const int gap = 8;
  ASSERT_EQ(sheet.width(), 2 * (60 + gap) + gap);
  const int rowHeight = (sheet.height() - gap) / 2;
  ASSERT_GT(rowHeight, 120);
  auto at = [&](int col, int row, int dy) {  // dy from the top of the cell, downward
    int x = gap + col * (60 + gap) + 30;
    int y = sheet.height() - gap - row * rowHeight - dy;
    return sheet.getPixel(x, y);
  };
  EXPECT_GT(at(0, 0, 60).r, 180);
  EXPECT_LT(at(0, 0, 60).b, 90);
  EXPECT_GT(at(1, 0, 60).b, 180);
  EXPECT_LT(at(1, 0, 60).r, 90);
  Rgba8 empty = at(0, 1, 60);
  EXPECT_LT(std::abs(empty.r - empty.b), 40) << "an empty cell shows no picture";
  // Some ink in each label band, under its cell.
  for (int cell = 0; cell < 3; ++cell) {
    int col = cell % 2, row = cell / 2, dark = 0;
    for (int dy = 121; dy < rowHeight - gap; ++dy)
      for (int dx = -25; dx <= 25; ++dx) {
        int x = gap + col * (60 + gap) + 30 + dx;
        int y = sheet.height() - gap - row * rowHeight - dy;
        if (sheet.getPixel(x, y).r < 150) ++dark;
      }
    EXPECT_GT(dark, 5) << "label of cell " << cell;
  }
}

}  // namespace
}  // namespace eng
