#pragma once
// Pictures of the relax meter: five faces from drowsy to blissful, the heart that pops when a
// new level is reached, and the fill of the track.
#include "engine/render/sprite.h"

#include <array>
#include <memory>

namespace calmora::relax_art {

std::array<std::shared_ptr<eng::Sprite>, 5> faces();
std::shared_ptr<eng::Sprite> heart();
// A rounded bar with the calm-to-warm gradient, `width` x `height` canvas units.
std::shared_ptr<eng::Sprite> fillBar(int width, int height);

}  // namespace calmora::relax_art
