#pragma once
// Source-over compositing. Colours travel premultiplied (rgb already times alpha) between the
// brush and the target, so partly covered edges blend without dark fringes.
#include <algorithm>
#include <cmath>

#include "engine/core/math/color.h"
#include "engine/render/texture2d.h"

namespace eng::paint {

struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};

inline Premul premultiply(Color c) {
  float a = std::clamp(c.a, 0.0f, 1.0f);
  return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a, std::clamp(c.b, 0.0f, 1.0f) * a, a};
}

inline Premul premultiply(Rgba8 p) {
  constexpr float k = 1.0f / 255.0f;
  float a = p.a * k;
  return {p.r * k * a, p.g * k * a, p.b * k * a, a};
}

inline Rgba8 unpremultiply(Premul p) {
  if (p.a <= 0.0f) return {0, 0, 0, 0};
  float inv = 1.0f / p.a;
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(p.r * inv), byte(p.g * inv), byte(p.b * inv), byte(p.a)};
}

inline Premul scaled(Premul p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }

// `src` over an opaque 8-bit pixel, which stays opaque: no division needed.
inline Rgba8 sourceOverOpaque(Premul src, Rgba8 dst) {
  float k = (1.0f - src.a) * (1.0f / 255.0f);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(src.r + dst.r * k), byte(src.g + dst.g * k), byte(src.b + dst.b * k), 255};
}

// `src` over `dst`.
inline Premul sourceOver(Premul src, Premul dst) {
  float k = 1.0f - src.a;
  return {src.r + dst.r * k, src.g + dst.g * k, src.b + dst.b * k, src.a + dst.a * k};
}

}  // namespace eng::paint
