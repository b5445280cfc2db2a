#pragma once
// Shared procedural particle pictures: white, with the shape in alpha, tinted by particle colour.
#include <memory>

#include "engine/render/texture2d.h"

namespace eng::particle_textures {

// Round dot with a soft edge (the default).
const std::shared_ptr<Texture2D>& softDot();
// Four-pointed twinkle with a glowing core, for sparkles and fireworks.
const std::shared_ptr<Texture2D>& sparkle();
// Rounded square, for confetti.
const std::shared_ptr<Texture2D>& confetti();
// Thin ring, for bubbles and ripples.
const std::shared_ptr<Texture2D>& ring();

}  // namespace eng::particle_textures
