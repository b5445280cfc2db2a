#pragma once
// The tile match's pictures, painted in code with the icons' kit: nine motifs a player tells
// apart at a glance (shape and colour both differ), and the patterned back all tiles share.
#include "engine/core/math/color.h"
#include "engine/render/texture2d.h"

#include <memory>

namespace calmora::tile_match {

inline constexpr int kPictureCount = 9;

// Motif `id` (0 to 8) on the ivory face of a tile, `size` pixels square.
std::shared_ptr<eng::Texture2D> facePicture(int id, int size = 256);
// The back of every tile: a soft lilac inlay with a small flower, `size` pixels square.
std::shared_ptr<eng::Texture2D> backPicture(int size = 256);

// The ivory the face pictures are painted on (the tile body has the same colour).
eng::Color faceColor();
eng::Color backColor();

}  // namespace calmora::tile_match
