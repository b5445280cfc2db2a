#pragma once
// A random choice among a toy's clip variants that never repeats the previous one, so a
// repeated action never sounds machine-identical twice in a row.
#include "engine/core/random.h"

namespace calmora {

// Uniform among the `count` choices other than `last` (any of them when `last` is -1).
inline int freshPick(int count, int last) {
  if (count <= 1) return 0;
  if (last < 0 || last >= count) return eng::Random::global().range(0, count);
  const int k = eng::Random::global().range(0, count - 1);
  return k >= last ? k + 1 : k;
}

}  // namespace calmora
