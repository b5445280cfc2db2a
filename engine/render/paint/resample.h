#pragma once
// Area-averaged resizing (premultiplied, so transparent pixels do not darken edges).
#include "engine/render/texture2d.h"

namespace eng::paint {

Texture2D resampled(const Texture2D& src, int width, int height);
// Copies `src` into `dst` with its bottom-left corner at (x, y), composited source-over.
void blit(const Texture2D& src, Texture2D& dst, int x, int y);

}  // namespace eng::paint
