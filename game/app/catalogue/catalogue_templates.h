#pragma once
// The catalogue's row and tile templates: a plain row of three tiles, rows with a two-column
// native-ad slot on the left or right of one tile, and a full-width native-ad row; a copied row
// takes more columns in a wider grid. The ads
// layer fills the slots: it is handed every slot object while the templates are built, so what
// it adds there is part of each row copied into the grid.
#include <functional>

namespace eng {
class GameObject;
}

namespace calmora::catalogue {

inline constexpr const char* kToyContainer = "Catalogue/ToyContainer";
inline constexpr const char* kNativeLeft = "Catalogue/NativeLeft";
inline constexpr const char* kNativeRight = "Catalogue/NativeRight";
inline constexpr const char* kNativeContainer = "Catalogue/NativeContainer";
inline constexpr const char* kNativeSlotName = "NativeAdSlot";

// Canvas units of a 1080-wide screen; rows are as wide as the tab's scroll area.
inline constexpr float kRowHeight = 400;
inline constexpr float kNativeRowHeight = 330;
inline constexpr float kTileWidth = 304;
inline constexpr float kTileHeight = 372;
inline constexpr float kTileGap = 28;
inline constexpr float kRowPad = 16;

enum class NativeSlotKind { Side, FullWidth };
using NativeSlotFiller = std::function<void(eng::GameObject& slot, NativeSlotKind kind)>;
// Set before the hub is built; none leaves the slots as empty cards.
void setNativeSlotFiller(NativeSlotFiller filler);

// Registers the four templates (once per process).
void registerTemplates();

// Columns of tiles that fit a grid this wide (never fewer than the templates' three).
int columnsFor(float width);
// Widens a copied row to `columns`: more tiles (the side rows' ad keeps its two columns) or a
// wider full-width ad. Rows are never narrowed below their template.
void widenRow(eng::GameObject& row, int columns);

}  // namespace calmora::catalogue
