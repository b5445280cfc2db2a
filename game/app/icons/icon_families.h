#pragma once
// Icons grouped by toy family, each painted in the 256 x 256 design space.
#include <span>

#include "game/app/icons/icon_catalogue.h"

namespace calmora::icons {

std::span<const IconEntry> fidgetIcons();
std::span<const IconEntry> foodIcons();
std::span<const IconEntry> smashIcons();
std::span<const IconEntry> chanceIcons();
std::span<const IconEntry> calmIcons();
std::span<const IconEntry> ballIcons();
std::span<const IconEntry> hubIcons();
std::span<const IconEntry> hubSettingIcons();

}  // namespace calmora::icons
