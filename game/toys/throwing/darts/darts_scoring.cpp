#include "game/toys/throwing/darts/darts_scoring.h"

#include <array>
#include <cmath>

namespace calmora::darts_scoring {
namespace {

// The sectors in the order their bounds rise from -170 degrees; the last one (172 up) is also
// the one below -170, round the right-hand side of the board.
constexpr std::array<int, 20> kFromMinus170 = {10, 15, 2, 17, 3, 19, 7, 16, 8, 11,
                                               14, 9, 12, 5, 20, 1, 18, 4, 13, 6};

}  // namespace

int sector(float angleDeg) {
  if (!std::isfinite(angleDeg) || angleDeg < -170) return 6;
  const int i = static_cast<int>(std::floor((angleDeg + 170) / 18));
  return kFromMinus170[static_cast<std::size_t>(i < 19 ? i : 19)];
}

Hit score(float angleDeg, float distance, const Rings& r) {
  const int s = sector(angleDeg);
  if (distance < r.innerBull) return {50, true};
  if (distance < r.outerBull) return {25, false};
  if (distance > r.tripleIn && distance < r.tripleOut) return {s * 3, false};
  if (distance > r.doubleIn && distance < r.doubleOut) return {s * 2, false};
  if (distance > r.doubleOut) return {0, false};
  return {s, false};
}

}  // namespace calmora::darts_scoring
