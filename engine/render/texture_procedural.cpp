/*
 * Computes every pixel from its coordinates and the arguments alone, with no stored state, so
 * equal arguments give equal pictures. Each generator creates a Texture2D, fills it through
 * setPixel() and returns it by value. The noise goes from hash() to lattice() for values at grid
 * corners, blends them with smooth() weights, and ends in mix() for the colour.
 */
#include "engine/render/texture_procedural.h"

#include <algorithm>
#include <cmath>

namespace eng::proctex {
namespace {

Rgba8 mix(Rgba8 a, Rgba8 b, float t) {
  // Callers rely on this clamp: radialGradient() passes distances above 1 for the corners.
  t = std::clamp(t, 0.0f, 1.0f);
  auto m = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  // A separate multiplier per input makes (1, 2) and (2, 1) differ, and unsigned overflow wraps by
  // definition. Changing a constant changes every noise picture.
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

float lattice(int x, int y, int periodX, int periodY, std::uint32_t seed) {
  // % keeps the sign in C++, so the period is added before a second %: -1 with period 4 gives 3.
  // Column periodX maps to column 0, which makes the noise tile. Periods must be at least 1.
  x = ((x % periodX) + periodX) % periodX;
  y = ((y % periodY) + periodY) % periodY;
  // 24 bits fit a float exactly, and dividing by the largest such value gives 0 to 1 inclusive.
  return (hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) & 0xffffff) / 16777215.0f;
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a crease; 0.25 gives 0.15625.
float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

Texture2D verticalGradient(int width, int height, Rgba8 bottom, Rgba8 top) {
  Texture2D t(width, height);
  for (int y = 0; y < t.height(); ++y) {
    // Dividing by height - 1 makes the last row exactly `top`; a single row would divide by zero
    // and takes `bottom`.
    Rgba8 c = mix(bottom, top, t.height() > 1 ? static_cast<float>(y) / (t.height() - 1) : 0.0f);
    for (int x = 0; x < t.width(); ++x) t.setPixel(x, y, c);
  }
  return t;
}

Texture2D radialGradient(int width, int height, Rgba8 inner, Rgba8 outer) {
  Texture2D t(width, height);
  // The minimum of 1 avoids a zero divisor.
  float cx = width * 0.5f, cy = height * 0.5f, r = std::max(1.0f, std::min(cx, cy));
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
      t.setPixel(x, y, mix(inner, outer, d));
    }
  return t;
}

Texture2D softNoise(int width, int height, float cellSize, std::uint32_t seed, Rgba8 a, Rgba8 b, int octaves) {
  Texture2D t(width, height);
  if (t.empty()) return t;
  octaves = std::clamp(octaves, 1, 8);
  cellSize = std::max(cellSize, 1.0f);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float sum = 0, norm = 0, amp = 1, cell = cellSize;
      for (int o = 0; o < octaves; ++o) {
        // A whole number of cells must fit each side for the edges to match. Width 100 with cell
        // 30 gives 3 cells of about 33 pixels, and x = 50 then falls at 1.5, halfway through cell
        // 1.
        int px = std::max(1, static_cast<int>(std::lround(width / cell)));
        int py = std::max(1, static_cast<int>(std::lround(height / cell)));
        float fx = static_cast<float>(x) * px / width, fy = static_cast<float>(y) * py / height;
        int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        float tx = smooth(fx - ix), ty = smooth(fy - iy);
        // Each octave gets its own seed, so the layers don't repeat the same corner values.
        std::uint32_t s = seed + static_cast<std::uint32_t>(o) * 7919u;
        float v00 = lattice(ix, iy, px, py, s), v10 = lattice(ix + 1, iy, px, py, s);
        float v01 = lattice(ix, iy + 1, px, py, s), v11 = lattice(ix + 1, iy + 1, px, py, s);
        float v = (v00 + (v10 - v00) * tx) + ((v01 + (v11 - v01) * tx) - (v00 + (v10 - v00) * tx)) * ty;
        sum += v * amp;
        norm += amp;
        amp *= 0.5f;
        cell *= 0.5f;
      }
      // Three octaves weigh 1, 0.5 and 0.25; dividing by their sum, 1.75, brings the value back to
      // 0..1.
      t.setPixel(x, y, mix(a, b, sum / norm));
    }
  return t;
}

Texture2D roundedRectMask(int width, int height, float radius, float feather) {
  Texture2D t(width, height);
  float hw = width * 0.5f, hh = height * 0.5f;
  // Beyond half the shorter side the corner arcs would overlap.
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  feather = std::max(feather, 1e-3f);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Signed distance to the rounded rectangle, negative inside.
      float qx = std::fabs(x + 0.5f - hw) - (hw - radius), qy = std::fabs(y + 0.5f - hh) - (hh - radius);
      float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      // The first term measures outside the inner rectangle, the second inside it. At 100x100 with
      // radius 20, pixel (99, 50) has qx = 19.5 and qy = -29.5, so d = -0.5.
      float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
      // The ramp is centred on the edge, where alpha is 0.5. For d = -0.5, a feather of 1 gives 1
      // and a feather of 4 gives 0.625.
      float alpha = std::clamp(0.5f - d / feather, 0.0f, 1.0f);
      t.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))});
    }
  return t;
}

Texture2D checker(int width, int height, int cell, Rgba8 a, Rgba8 b) {
  Texture2D t(width, height);
  // Avoids division by zero. With cell 8, (0, 0) and (8, 8) get a, while (8, 0) gets b.
  cell = std::max(cell, 1);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t.setPixel(x, y, ((x / cell + y / cell) & 1) ? b : a);
  return t;
}

}  // namespace eng::proctex
