// The maze: its halves never trap the ball (checked for many seeds), every maze dealt shows one
// upper and one lower half, the goal plays the jingle, counts the quota and deals a new maze,
// and the tilt keys' range is enough to steer the ball there.
#include "engine/physics2d/rigidbody2d.h"
#include "game/audio/audio_controller.h"
#include "game/toys/chance/maze/maze_layout.h"
#include "game/toys/chance/maze/maze_map.h"
#include "toy_fixture.h"

#include <gtest/gtest.h>

namespace calmora {
namespace {

using maze::Corridor;

std::vector<const Corridor*> stack(const maze::Half& up, const maze::Half& down) {
  std::vector<const Corridor*> all;
  for (const auto& c : up.corridors) all.push_back(&c);
  for (const auto& c : down.corridors) all.push_back(&c);
  return all;
}

TEST(MazeLayout, AnyUpperHalfOverAnyLowerHalfCanBeFinished) {
  for (std::uint32_t a = 0; a < 40; ++a) {
    const maze::Half up = maze::makeHalf(0x6d617a00u + a, 4, false);
    ASSERT_EQ(up.corridors.size(), 4u);
    for (const auto& c : up.corridors) EXPECT_EQ(c.gaps.size(), c.posts.size() + 1) << a;
    for (std::uint32_t b = 0; b < 40; ++b) {
      const maze::Half down = maze::makeHalf(0x6d617a80u + b, 4, true);
      EXPECT_TRUE(maze::alwaysFinishes(stack(up, down), 0, maze::kColumns - 1)) << a << " over " << b;
    }
  }
}

TEST(MazeLayout, ARoomWithoutAWayDownIsATrap) {
  Corridor open{{3}, {1, 5}};
  Corridor trap{{3}, {5}};  // the left room has no gap
  Corridor floor{{}, {}};
  EXPECT_TRUE(maze::alwaysFinishes({&open, &floor}, 0, 6));
  EXPECT_FALSE(maze::alwaysFinishes({&trap, &floor}, 0, 6));
  // The trap is only a trap for a ball that can reach it.
  EXPECT_TRUE(maze::alwaysFinishes({&trap, &floor}, 4, 6));
  Corridor walledGoal{{5}, {}};
  EXPECT_FALSE(maze::alwaysFinishes({&open, &walledGoal}, 0, 6));
}

class MazeTest : public testing::ToyFixture {
 protected:
  void openMaze() {
    start();
    ASSERT_NE(open("MAZE"), nullptr);
    app->step(5);
    map = toy()->getComponentInChildren<MazeMap>();
    ASSERT_NE(map, nullptr);
  }
  int shown(const std::vector<eng::Ref<eng::GameObject>>& halves) {
    int n = 0;
    for (const auto& h : halves) n += h->activeSelf() ? 1 : 0;
    return n;
  }
  eng::ScriptedInput& input() { return app->engine().scriptedInput(); }
  MazeMap* map = nullptr;
};

TEST_F(MazeTest, TheGoalPlaysTheJingleCountsTheQuotaAndDealsANewMaze) {
  openMaze();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(shown(map->pezziSopra), 1);
  EXPECT_EQ(shown(map->pezziSotto), 1);
  const int quota = hub()->countIntQuota;
  const int sounds = eng::service<AudioController>()->effectsPlayed;
  eng::Rigidbody2D* ball = map->pallina.get();
  const eng::Vec3 goal = find("Goal")->transform().position();
  // Dropped just above the hole, as if it had rolled there.
  ball->setPosition({goal.x, goal.y + 0.3f});
  ball->setVelocity({0, -1});
  ASSERT_TRUE(app->runUntil([&] { return figures()["goals"] == 1; }, 60));
  EXPECT_EQ(hub()->countIntQuota, quota + 1);
  EXPECT_GT(eng::service<AudioController>()->effectsPlayed, sounds);
  EXPECT_EQ(shown(map->pezziSopra), 1);
  EXPECT_EQ(shown(map->pezziSotto), 1);
  const eng::Vec3 startAt = map->partenzaPallina->position();
  const eng::Vec3 at = ball->transform().position();
  EXPECT_NEAR(at.x, startAt.x, 0.05f);
  EXPECT_NEAR(at.y, startAt.y, 0.3f);
  app->step(30);
  EXPECT_EQ(figures()["goals"], 1);  // one goal, one count
}

TEST_F(MazeTest, TheTiltKeysSteerTheBallToTheGoal) {
  openMaze();
  ASSERT_FALSE(HasFatalFailure());
  // Within the desktop keys' reach (45 degrees of roll): rock left and right down the
  // corridors, then hold right along the floor.
  for (int i = 0; i < 12 && figures()["goals"] == 0; ++i) {
    input().setAcceleration({i % 2 ? -0.3f : 0.3f, -0.95f, 0});
    app->step(90);
  }
  input().setAcceleration({0.4f, -0.9f, 0});
  ASSERT_TRUE(app->runUntil([&] { return figures()["goals"] >= 1; }, 600));
}

}  // namespace
}  // namespace calmora
