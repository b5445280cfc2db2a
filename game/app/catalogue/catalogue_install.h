#pragma once
// Puts a catalogue grid into a tab page's scroll area: the all-toys grid, or the favourites grid
// with its empty message as the grid's first child.
#include "engine/ui/widgets.h"

namespace calmora {

class TabToyPanel;

TabToyPanel& installToyPanel(const eng::ui::ScrollParts& page, bool isFavourite);

}  // namespace calmora
