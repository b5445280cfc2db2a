#pragma once
// The cube's pictures and shapes, made by code: the design textures (one square per face), their
// picker pictures, the ball's stripes and the gear wheel.
#include "engine/core/math/color.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

#include <memory>
#include <vector>

namespace calmora::fidget_cube_look {

// Mint terrazzo, peach stripes, lavender dots, sky marble, lemon gingham.
const std::vector<std::shared_ptr<eng::Texture2D>>& designTextures();
// The same designs as rounded tiles for the picker.
const std::vector<std::shared_ptr<eng::Sprite>>& designPictures();
std::shared_ptr<eng::Texture2D> ballTexture();
// A toothed wheel turning about its local X axis.
eng::Mesh gearMesh(float radius, float width, int teeth);

// The controls' colours, chosen to sit well on every design.
inline constexpr eng::Color kCream{0.98f, 0.96f, 0.92f, 1};
inline constexpr eng::Color kPlate{0.42f, 0.44f, 0.52f, 1};
inline constexpr eng::Color kPlateSoft{0.88f, 0.86f, 0.84f, 1};
inline constexpr eng::Color kCoral{1.0f, 0.58f, 0.55f, 1};
inline constexpr eng::Color kTeal{0.36f, 0.74f, 0.72f, 1};
inline constexpr eng::Color kSun{1.0f, 0.82f, 0.45f, 1};

}  // namespace calmora::fidget_cube_look
