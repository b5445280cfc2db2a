#pragma once
// The rules of noughts and crosses as the toy plays them: cells 0..8 row by row, 0 empty,
// 1 the player's cross, 2 the opponent's nought.
#include <array>
#include <optional>

namespace calmora::tris {

using Board = std::array<int, 9>;

inline constexpr int kEmpty = 0, kPlayer = 1, kOpponent = 2;

// The eight lines in their fixed order: rows, columns, then the two diagonals.
inline constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

// The cell the opponent's block table picks, or nothing when no rule applies and it plays at
// random. The table blocks only some adjacent pairs of crosses, never a split pair, and never
// looks for a winning move of its own.
std::optional<int> blockingCell(const Board& b);

// The opponent's move: the block, else `random()` (a cell 0..8) drawn until it is free; -1 on a
// full board.
template <typename Random>
int opponentMove(const Board& b, Random&& random) {
  if (auto c = blockingCell(b)) return *c;
  bool any = false;
  for (int v : b) any = any || v == kEmpty;
  if (!any) return -1;
  for (;;) {
    int c = random();
    if (c >= 0 && c < 9 && b[static_cast<std::size_t>(c)] == kEmpty) return c;
  }
}

struct Win {
  int line;    // index into kLines
  int winner;  // kPlayer or kOpponent
};
// The winning line: the last complete line of crosses, overridden by the last complete line of
// noughts.
std::optional<Win> winningLine(const Board& b);

bool full(const Board& b);

}  // namespace calmora::tris
