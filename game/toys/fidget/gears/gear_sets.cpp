/*
 * Turns short lists of tooth counts and angles into placed, meshing gears. Each gear is worked out
 * from its parent's finished centre, ratio and phase, so a parent must stand earlier in its list
 * than its children. The four sets are built on the first call and then shared by reference.
 */
#include "game/toys/fidget/gears/gear_sets.h"

#include <cmath>

namespace calmora::gear_sets {
namespace {

constexpr float kPi = 3.14159265f;

struct Link {
  int teeth;
  int parent;   // -1: the crank's gear
  float angle;  // degrees, from the parent's centre
};

float frac(float x) { return x - std::floor(x); }

Set make(float module, std::initializer_list<Link> links) {
  Set s{module, {}};
  for (const Link& l : links) {
    Gear g{l.teeth, module * static_cast<float>(l.teeth) / 2, {0, 0}, 1, 0};
    if (l.parent >= 0) {
      const Gear& p = s.gears[static_cast<size_t>(l.parent)];
      const float th = l.angle * kPi / 180;
      const float d = p.radius + g.radius;
      g.centre = p.centre + eng::Vec2{std::cos(th), std::sin(th)} * d;
      // Meshed gears turn opposite ways, at speeds inverse to their teeth: 24 driving 12 gives -2,
      // and that 12 driving 20 gives 1.2.
      g.ratio = -p.ratio * static_cast<float>(p.teeth) / static_cast<float>(g.teeth);
      // Where the parent's teeth stand at the contact, in pitches; the child's gap must sit there.
      const float pPitch = frac((th - p.phase * kPi / 180) * static_cast<float>(p.teeth) / (2 * kPi));
      // With a parent tooth right at the contact pPitch is 0, so the child is set half a pitch off
      // and shows a gap.
      const float phase = th + kPi - 2 * kPi * (0.5f - pPitch) / static_cast<float>(g.teeth);
      g.phase = phase * 180 / kPi;
    }
    s.gears.push_back(g);
  }
  return s;
}

}  // namespace

const std::vector<Set>& all() {
  static const std::vector<Set> sets = {
      make(0.1f, {{24, -1, 0}, {12, 0, 55}, {20, 1, 115}, {14, 2, 40}, {10, 2, 165}}),
      make(0.09f, {{20, -1, 0}, {10, 0, 70}, {28, 1, 105}, {10, 2, 25}, {16, 2, 150}, {8, 4, 95}}),
      make(0.1f, {{18, -1, 0}, {18, 0, 25}, {18, 0, 155}, {12, 1, 85}, {12, 2, 95}}),
      make(0.075f, {{30, -1, 0}, {10, 0, 45}, {24, 1, 100}, {8, 2, 15}, {20, 2, 150}, {12, 4, 95}, {9, 5, 40}}),
  };
  return sets;
}

}  // namespace calmora::gear_sets
