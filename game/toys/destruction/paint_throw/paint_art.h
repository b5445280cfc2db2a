#pragma once
// The paint wall's pictures, made once a run: splats (white on clear, tinted when drawn), the
// hue wheel and the brick wall.
#include "engine/render/texture2d.h"

#include <memory>

namespace calmora::paint_art {

inline constexpr int kSplatKinds = 4;
std::shared_ptr<eng::Texture2D> splat(int kind);
// Hue round the wheel, counterclockwise from the top of the picture's +x side.
std::shared_ptr<eng::Texture2D> hueWheel();
std::shared_ptr<eng::Texture2D> bricks();

}  // namespace calmora::paint_art
