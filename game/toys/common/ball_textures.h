#pragma once
// Pictures for the balls of the ball toys, mapped on a UV sphere (u round, v pole to pole).
#include "engine/core/math/color.h"
#include "engine/render/texture2d.h"

#include <memory>

namespace calmora::ball_textures {

// Orange pebbled leather with the dark seams of a basketball.
std::shared_ptr<eng::Texture2D> basketball();
// White with dark patches, a football's.
std::shared_ptr<eng::Texture2D> football();
// A pool ball: its colour (a stripe when `stripe`), a white disc with the number on both sides.
std::shared_ptr<eng::Texture2D> poolBall(eng::Color color, bool stripe, int number);
// A fine, soft mesh of cords for nets (white, with see-through holes).
std::shared_ptr<eng::Texture2D> netMesh();

}  // namespace calmora::ball_textures
