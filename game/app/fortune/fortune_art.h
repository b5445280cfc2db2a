#pragma once
// The fortune cookie's pictures: the whole cookie of the offer and the two halves that part
// when it cracks.
#include "engine/render/sprite.h"

#include <memory>

namespace calmora::fortune_art {

std::shared_ptr<eng::Sprite> cookie();
std::shared_ptr<eng::Sprite> cookieHalf(bool left);

}  // namespace calmora::fortune_art
