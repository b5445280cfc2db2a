/*
 * Blends colour and alpha from two separate key lists. The constructor sorts both by time, and
 * evaluate() relies on that order to find the pair of keys around t. Before the first key and
 * after the last, the end value is held.
 */
#include "engine/render/components/gradient.h"

#include <algorithm>

namespace eng {

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
  // A stable sort keeps keys of equal time in the given order. Two keys at 0.5 make a hard step:
  // the first applies up to 0.5, the second just after.
  std::stable_sort(colors_.begin(), colors_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphas_.begin(), alphas_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

Gradient Gradient::twoColor(Color a, Color b) { return Gradient({{0, a}, {1, b}}, {{0, a.a}, {1, b.a}}); }

Gradient Gradient::evenly(std::initializer_list<Color> colors) {
  std::vector<GradientColorKey> keys;
  // Three colours land at 0, 0.5 and 1; a single colour divides by 1 and sits at 0.
  float n = colors.size() > 1 ? static_cast<float>(colors.size() - 1) : 1.0f;
  float i = 0;
  for (Color c : colors) keys.push_back({i++ / n, c});
  return Gradient(std::move(keys), {});
}

Color Gradient::evaluate(float t) const {
  Color out = Color::white();
  if (!colors_.empty()) {
    if (t <= colors_.front().time) {
      out = colors_.front().color;
    } else if (t >= colors_.back().time) {
      out = colors_.back().color;
    } else {
      for (std::size_t i = 1; i < colors_.size(); ++i) {
        if (t <= colors_[i].time) {
          const auto& a = colors_[i - 1];
          const auto& b = colors_[i];
          float span = b.time - a.time;
          // Between keys at 0.2 and 0.6, t = 0.3 gives a weight of 0.25.
          out = lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
          break;
        }
      }
    }
  }
  // Alpha held in the colour keys is dropped; only alpha keys can make the result transparent.
  out.a = 1;
  if (!alphas_.empty()) {
    if (t <= alphas_.front().time) {
      out.a = alphas_.front().alpha;
    } else if (t >= alphas_.back().time) {
      out.a = alphas_.back().alpha;
    } else {
      for (std::size_t i = 1; i < alphas_.size(); ++i) {
        if (t <= alphas_[i].time) {
          const auto& a = alphas_[i - 1];
          const auto& b = alphas_[i];
          float span = b.time - a.time;
          float k = span > 0 ? (t - a.time) / span : 1.0f;
          out.a = a.alpha + (b.alpha - a.alpha) * k;
          break;
        }
      }
    }
  }
  return out;
}

}  // namespace eng
