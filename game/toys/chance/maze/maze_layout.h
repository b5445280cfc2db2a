#pragma once
// Maze halves for a tilt maze played upright: corridors stacked one above another, each split
// by posts into rooms, with one gap in the shelf under every room. A ball that only rolls
// sideways and falls can never be trapped, so any upper half over any lower half is a maze a
// player can finish with the desktop's tilt keys as well as with a phone; the choice of gap and
// the posts that block the way make the path.
#include <cstdint>
#include <vector>

namespace calmora::maze {

inline constexpr int kColumns = 7;

struct Corridor {
  std::vector<int> posts;  // a post stands left of each of these columns (1..kColumns-1)
  std::vector<int> gaps;   // columns open in the shelf below, one in every room
};

struct Half {
  std::vector<Corridor> corridors;  // top first
};

// A half of `rows` corridors; the same seed gives the same half. The last corridor of a lower
// half (`closedFloor`) has no posts and no gaps: the goal lies on its floor.
Half makeHalf(std::uint32_t seed, int rows, bool closedFloor);

// The room of `column` in a corridor: the number of posts at or left of it.
int roomOf(const Corridor& c, int column);

// Whether a ball dropped into the top corridor at `startColumn`, rolling sideways within its
// room and falling through gaps, can always still reach `goalColumn` on the floor of the last
// corridor, wherever it goes (no room it can reach is a trap).
bool alwaysFinishes(const std::vector<const Corridor*>& corridors, int startColumn, int goalColumn);

}  // namespace calmora::maze
