#pragma once
// A second-order filter section in double precision, for offline work on whole clips (finishing,
// measuring), where corners near 20 Hz are too fine for float coefficients.
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace eng::audio {

struct PreciseBiquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
  static PreciseBiquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    PreciseBiquad q;
    q.b0 = b0 / a0;
    q.b1 = b1 / a0;
    q.b2 = b2 / a0;
    q.a1 = a1 / a0;
    q.a2 = a2 / a0;
    return q;
  }
  static PreciseBiquad pass(double rate, double hz, double q, bool high) {
    const double w = 2 * std::numbers::pi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double b = high ? (1 + c) / 2 : (1 - c) / 2;
    return normalised(b, high ? -2 * b : 2 * b, b, 1 + alpha, -2 * c, 1 - alpha);
  }
};

using PreciseChain = std::vector<PreciseBiquad>;

inline double runChain(PreciseChain& chain, double x) {
  for (PreciseBiquad& q : chain) x = q.process(x);
  return x;
}

// Butterworth low- or high-pass of order 2, 4 or 8, as cascaded sections.
inline PreciseChain butterworth(double rate, double hz, int order, bool high) {
  static constexpr double kQ2[] = {0.7071067812};
  static constexpr double kQ4[] = {0.5411961001, 1.3065629649};
  static constexpr double kQ8[] = {0.5097955791, 0.6013448869, 0.8999762231, 2.5629154478};
  std::span<const double> qs = order >= 8 ? std::span<const double>(kQ8) : order >= 4 ? std::span<const double>(kQ4)
                                                                                      : std::span<const double>(kQ2);
  PreciseChain c;
  for (double q : qs) c.push_back(PreciseBiquad::pass(rate, hz, q, high));
  return c;
}

}  // namespace eng::audio
