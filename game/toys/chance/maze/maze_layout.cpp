#include "game/toys/chance/maze/maze_layout.h"

#include "engine/core/random.h"

#include <algorithm>

namespace calmora::maze {

int roomOf(const Corridor& c, int column) {
  int room = 0;
  for (int p : c.posts)
    if (p <= column) ++room;
  return room;
}

Half makeHalf(std::uint32_t seed, int rows, bool closedFloor) {
  eng::Random rng(seed);
  Half h;
  int lastGap = -1;
  for (int r = 0; r < rows; ++r) {
    Corridor c;
    if (closedFloor && r == rows - 1) {
      h.corridors.push_back(c);
      break;
    }
    // One or two posts, never at the walls and never side by side.
    const int posts = rng.range(1, 3);
    for (int i = 0; i < posts; ++i) {
      const int p = rng.range(1, kColumns);
      if (std::none_of(c.posts.begin(), c.posts.end(), [p](int q) { return q >= p - 1 && q <= p + 1; }))
        c.posts.push_back(p);
    }
    std::sort(c.posts.begin(), c.posts.end());
    // One gap per room, away from the gap the ball fell through when the room allows it, so
    // every corridor asks for a roll to the side.
    int from = 0;
    std::vector<int> bounds = c.posts;
    bounds.push_back(kColumns);
    for (int to : bounds) {
      std::vector<int> choice;
      for (int col = from; col < to; ++col)
        if (col != lastGap) choice.push_back(col);
      if (choice.empty()) choice.push_back(from);
      c.gaps.push_back(choice[static_cast<size_t>(rng.range(0, static_cast<int>(choice.size())))]);
      from = to;
    }
    lastGap = c.gaps[static_cast<size_t>(rng.range(0, static_cast<int>(c.gaps.size())))];
    h.corridors.push_back(c);
  }
  return h;
}

bool alwaysFinishes(const std::vector<const Corridor*>& corridors, int startColumn, int goalColumn) {
  if (corridors.empty()) return false;
  // Cells the ball can reach, corridor by corridor: a whole room once it lands in it.
  std::vector<bool> reach(kColumns, false);
  reach[static_cast<size_t>(startColumn)] = true;
  for (size_t r = 0; r < corridors.size(); ++r) {
    const Corridor& c = *corridors[r];
    std::vector<bool> rooms(c.posts.size() + 1, false);
    for (int col = 0; col < kColumns; ++col)
      if (reach[static_cast<size_t>(col)]) rooms[static_cast<size_t>(roomOf(c, col))] = true;
    const bool last = r + 1 == corridors.size();
    if (last) {
      const bool goalReached = rooms[static_cast<size_t>(roomOf(c, goalColumn))];
      // On the floor every reachable room must hold the goal.
      for (size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i] && static_cast<int>(i) != roomOf(c, goalColumn)) return false;
      return goalReached;
    }
    std::vector<bool> next(kColumns, false);
    for (size_t room = 0; room < rooms.size(); ++room) {
      if (!rooms[room]) continue;
      bool exit = false;
      for (int g : c.gaps)
        if (roomOf(c, g) == static_cast<int>(room)) next[static_cast<size_t>(g)] = exit = true;
      if (!exit) return false;  // a room with no way down: the ball is stuck
    }
    reach = next;
  }
  return false;
}

}  // namespace calmora::maze
