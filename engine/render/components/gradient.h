#pragma once
// Colour over a 0..1 parameter: colour keys and alpha keys blended linearly, evaluated without
// allocating. Lines, trails and particles use it for colour along their length or age.
#include <vector>

#include "engine/core/math/color.h"

namespace eng {

struct GradientColorKey {
  float time = 0;
  Color color = Color::white();
};

struct GradientAlphaKey {
  float time = 0;
  float alpha = 1;
};

class Gradient {
 public:
  Gradient() = default;
  // Keys are sorted by time; no keys means white, opaque.
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  // From `a` to `b` (alpha included).
  static Gradient twoColor(Color a, Color b);
  // Equally spaced colours, opaque.
  static Gradient evenly(std::initializer_list<Color> colors);

  Color evaluate(float t) const;
  const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }

 private:
  std::vector<GradientColorKey> colors_;
  std::vector<GradientAlphaKey> alphas_;
};

}  // namespace eng
