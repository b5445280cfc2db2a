#pragma once
// What a shape is filled with: one colour, or a linear or radial gradient of up to a few stops.
// Gradients pad: beyond their ends they keep the end colours.
#include <array>
#include <initializer_list>

#include "engine/core/math/color.h"
#include "engine/render/paint/affine2.h"
#include "engine/render/paint/composite.h"

namespace eng::paint {

struct GradientStop {
  float t = 0;
  Color color;
};

class Brush {
 public:
  enum class Kind { Solid, Linear, Radial };

  Brush() = default;
  Brush(Color c) : solid_(premultiply(c)) {}  // NOLINT(google-explicit-constructor): a colour is a brush

  static Brush linear(Vec2 from, Vec2 to, Color a, Color b) { return linear(from, to, {{0, a}, {1, b}}); }
  static Brush linear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops);
  // Circular, or elliptical with different radii (axis-aligned before the painter's transform).
  static Brush radial(Vec2 center, float radius, Color inner, Color outer) {
    return radial(center, radius, radius, {{0, inner}, {1, outer}});
  }
  static Brush radial(Vec2 center, float rx, float ry, std::initializer_list<GradientStop> stops);

  Kind kind() const { return kind_; }
  // The same brush for points given in another space: `toUser` maps those points to this
  // brush's space.
  Brush mapped(const Affine2& toUser) const;
  // Premultiplied colour at a point of the brush's space.
  Premul at(Vec2 p) const {
    if (kind_ == Kind::Solid) return solid_;
    Vec2 u = toUnit_.apply(p);
    float t = kind_ == Kind::Linear ? u.x : std::sqrt(u.x * u.x + u.y * u.y);
    return lookup(t);
  }
  Premul solid() const { return solid_; }
  Premul lookup(float t) const {
    float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(kLut - 1);
    int i = static_cast<int>(f);
    if (i >= kLut - 1) return lut_[kLut - 1];
    float w = f - static_cast<float>(i);
    const Premul& a = lut_[i];
    const Premul& b = lut_[i + 1];
    return {a.r + (b.r - a.r) * w, a.g + (b.g - a.g) * w, a.b + (b.b - a.b) * w, a.a + (b.a - a.a) * w};
  }
  // Gradient parameter per unit step in x and y of the brush's space (linear only).
  Vec2 linearStep() const { return {toUnit_.a, toUnit_.c}; }
  const Affine2& toUnit() const { return toUnit_; }

 private:
  static constexpr int kLut = 128;
  void build(std::initializer_list<GradientStop> stops);

  Kind kind_ = Kind::Solid;
  Premul solid_{0, 0, 0, 1};
  Affine2 toUnit_;
  std::array<Premul, kLut> lut_{};
};

}  // namespace eng::paint
