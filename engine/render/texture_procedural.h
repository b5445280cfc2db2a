#pragma once
// Pictures made by code: the game ships no image files.
#include <cstdint>

#include "engine/render/texture2d.h"

namespace eng::proctex {

// bottom at row 0, top at the last row.
Texture2D verticalGradient(int width, int height, Rgba8 bottom, Rgba8 top);
// `inner` at the centre fading to `outer` at the inscribed circle's edge and beyond.
Texture2D radialGradient(int width, int height, Rgba8 inner, Rgba8 outer);
// Smooth value noise (octaves of cell size `cellSize` pixels, halving), tiling horizontally and
// vertically; mixes colours a..b. Deterministic for a seed.
Texture2D softNoise(int width, int height, float cellSize, std::uint32_t seed, Rgba8 a = {0, 0, 0, 255},
                    Rgba8 b = {255, 255, 255, 255}, int octaves = 3);
// White with alpha 1 inside a rounded rectangle filling the texture, anti-aliased over `feather` pixels.
Texture2D roundedRectMask(int width, int height, float radius, float feather = 1.0f);
Texture2D checker(int width, int height, int cell, Rgba8 a, Rgba8 b);

}  // namespace eng::proctex
