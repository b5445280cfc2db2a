#pragma once
// Every picture of a list side by side at a small size, for looking the set over.
#include <span>

#include "engine/render/texture2d.h"
#include "game/app/icons/icon_catalogue.h"

namespace calmora::icons {

// Icons painted at full size, shrunk to `cell` pixels, in rows of `columns` from the top left.
eng::Texture2D contactSheet(std::span<const IconEntry> entries, int cell = 96, int columns = 11);

}  // namespace calmora::icons
