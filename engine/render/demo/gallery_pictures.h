#pragma once
// Sprite pictures of the gallery, painted in code.
#include <memory>

#include "engine/core/math/color.h"
#include "engine/render/texture2d.h"

namespace eng::gallery {

std::shared_ptr<Texture2D> starPicture(int size, Color fill, Color edge);
std::shared_ptr<Texture2D> heartPicture(int size, Color fill);
// A soft rounded card for a sliced sprite (border of `radius` pixels).
std::shared_ptr<Texture2D> cardPicture(int size, float radius, Color fill);
// Top-to-bottom backdrop.
std::shared_ptr<Texture2D> backdropPicture(Color top, Color bottom);

}  // namespace eng::gallery
