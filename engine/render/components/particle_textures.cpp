/*
 * Computes each picture once, on its first call, and hands every caller the same texture, so an
 * edit to one shows wherever it is used. Three pass an alpha formula to a shared pixel loop; the
 * square comes from the procedural texture helpers instead.
 */
#include "engine/render/components/particle_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture_procedural.h"

namespace eng::particle_textures {
namespace {

template <typename F>
std::shared_ptr<Texture2D> make(int size, F alphaAt) {
  auto t = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // -1..1 across the texture, sampled at pixel centres.
      float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
      float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
      // The clamp lets formulas overshoot: the sparkle's centre sums to 1 + 0.1225 + 1.8, about
      // 2.92, and is stored as 1.
      float a = std::clamp(alphaAt(u, v), 0.0f, 1.0f);
      t->setPixel(x, y, toRgba8(1, 1, 1, a));
    }
  return t;
}

}  // namespace

const std::shared_ptr<Texture2D>& softDot() {
  static const auto t = make(64, [](float u, float v) {
    float r2 = u * u + v * v;
    // Reaches zero at radius 1, so the corners stay empty; at radius 0.5, k is 0.75 and alpha
    // about 0.51.
    float k = std::max(0.0f, 1.0f - r2);
    return k * k * (0.6f + 0.4f * k);
  });
  return t;
}

const std::shared_ptr<Texture2D>& sparkle() {
  static const auto t = make(64, [](float u, float v) {
    float r = std::sqrt(u * u + v * v);
    float core = std::exp(-r * r * 18.0f);
    float glow = std::max(0.0f, 1.0f - r) * 0.35f;
    float rays = std::exp(-std::abs(u) * 22.0f) * std::max(0.0f, 1 - std::abs(v)) +
                 std::exp(-std::abs(v) * 22.0f) * std::max(0.0f, 1 - std::abs(u));
    return core + glow * glow + rays * 0.9f;
  });
  return t;
}

const std::shared_ptr<Texture2D>& confetti() {
  static const auto t = std::make_shared<Texture2D>(proctex::roundedRectMask(32, 32, 6, 1.5f));
  return t;
}

const std::shared_ptr<Texture2D>& ring() {
  static const auto t = make(64, [](float u, float v) {
    float r = std::sqrt(u * u + v * v);
    // Distance from the ring's centre line; 0.04 away from it, alpha has dropped to about 0.38.
    float d = std::abs(r - 0.82f);
    return std::exp(-d * d * 600.0f) + std::max(0.0f, 0.82f - r) * 0.12f;
  });
  return t;
}

}  // namespace eng::particle_textures
