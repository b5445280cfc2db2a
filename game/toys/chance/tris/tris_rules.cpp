#include "game/toys/chance/tris/tris_rules.h"

namespace calmora::tris {
namespace {

struct Rule {
  int a, b, cell;  // crosses on a and b, cell free
};
// In the table's order; the sixth row has two conditions, both answered at 6.
constexpr Rule kRules[] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {2, 1, 0}, {5, 4, 3}, {8, 7, 6}, {0, 3, 6}, {1, 4, 7},
                           {2, 5, 8}, {3, 6, 0}, {7, 4, 1}, {5, 8, 2}, {0, 4, 8}, {8, 4, 0}, {2, 4, 6}, {6, 4, 2}};

}  // namespace

std::optional<int> blockingCell(const Board& b) {
  auto at = [&](int c) { return b[static_cast<std::size_t>(c)]; };
  for (const Rule& r : kRules)
    if (at(r.a) == kPlayer && at(r.b) == kPlayer && at(r.cell) == kEmpty) return r.cell;
  return std::nullopt;
}

std::optional<Win> winningLine(const Board& b) {
  std::optional<Win> found;
  for (int who : {kPlayer, kOpponent})
    for (int i = 0; i < 8; ++i) {
      bool all = true;
      for (int c : kLines[i]) all = all && b[static_cast<std::size_t>(c)] == who;
      if (all) found = Win{i, who};
    }
  return found;
}

bool full(const Board& b) {
  for (int v : b)
    if (v == kEmpty) return false;
  return true;
}

}  // namespace calmora::tris
