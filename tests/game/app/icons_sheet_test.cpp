#include <gtest/gtest.h>

#include "engine/render/texture2d.h"
#include "game/app/icons/contact_sheet.h"

namespace calmora::icons {
namespace {

// Paints every picture onto contact sheets under /tmp for looking the set over, and checks the
// sheets hold one cell per picture.
TEST(IconSheet, EveryPictureLandsOnTheSheet) {
  struct Sheet {
    std::span<const IconEntry> entries;
    const char* path;
  };
  for (const Sheet& s : {Sheet{toyIcons(), "/tmp/calmora_toy_icons.png"}, Sheet{uiIcons(), "/tmp/calmora_ui_icons.png"}}) {
    if (s.entries.empty()) continue;
    eng::Texture2D sheet = contactSheet(s.entries, 96, 11);
    ASSERT_TRUE(sheet.writePng(s.path)) << s.path;
    eng::Texture2D back;
    std::vector<std::uint8_t> bytes = sheet.encodePng();
    ASSERT_TRUE(back.loadImage(bytes));
    int rows = (static_cast<int>(s.entries.size()) + 10) / 11;
    EXPECT_EQ(back.height(), rows * 108 + 12);
    // The centre of the last cell is painted, not the sheet's plain background.
    int last = static_cast<int>(s.entries.size()) - 1;
    int cx = 12 + (last % 11) * 108 + 48, cy = back.height() - ((last / 11) + 1) * 108 + 48;
    EXPECT_NE(back.getPixel(cx, cy), (eng::Rgba8{246, 244, 250, 255}));
  }
}

}  // namespace
}  // namespace calmora::icons
