// Rotation the short way, paths and jolts.
#include "tests/engine/tween/tween_fixture.h"

#include "engine/core/math/angles.h"

#include <cmath>

using namespace eng;

TEST_F(TweenTest, EulerRotationTakesTheShortWayPerAxisAndEndsExact) {
  struct Case {
    Vec3 from, to, middle;
  };
  // The middle lies on the shorter arc: 10 to 300 is a turn of -70, so half of it ends at -25,
  // which is 335.
  const Case cases[] = {
      {{0, 0, 350}, {0, 0, 10}, {0, 0, 0}},
      {{0, 350, 0}, {0, 10, 0}, {0, 0, 0}},
      {{350, 0, 0}, {10, 0, 0}, {0, 0, 0}},
      {{0, 10, 0}, {0, 300, 0}, {0, 335, 0}},      // back through 0, not forward through 180
      {{0, 350, 20}, {0, 10, 340}, {0, 0, 0}},     // each axis chooses its own way
  };
  for (bool local : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (local ? "local " : "world ") << c.from.x << "," << c.from.y << ","
                                      << c.from.z << " -> " << c.to.x << "," << c.to.y << "," << c.to.z);
      Transform& t = object();
      t.setEulerAngles(c.from);
      if (local) tween::rotateLocal(t, c.to, 1).ease(Ease::Linear);
      else tween::rotate(t, c.to, 1).ease(Ease::Linear);
      for (int i = 1; i <= 8; ++i) {
        frame();
        // The object has no parent, so its world angles serve the local case too.
        Vec3 now = t.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
          // A point on the short arc is never farther from either end than the whole turn. From 10
          // to 300 that limit is 70; going the long way, the halfway angle of 155 would be 145
          // from the start.
          float turn = std::fabs(deltaAngle(c.from[axis], c.to[axis]));
          EXPECT_LE(std::fabs(deltaAngle(c.from[axis], now[axis])), turn + 1e-3f) << "axis " << axis << " frame " << i;
          EXPECT_LE(std::fabs(deltaAngle(now[axis], c.to[axis])), turn + 1e-3f) << "axis " << axis << " frame " << i;
          if (i == 4) {
            // Compared as a turn because the same direction may read as 0 or as nearly 360.
            EXPECT_NEAR(deltaAngle(now[axis], c.middle[axis]), 0, 1e-3) << "axis " << axis;
          }
        }
      }
      // The last frame must set the requested rotation itself, as interpolated angles could be off
      // by a rounding error.
      Quat exact = Quat::euler(c.to);
      Quat end = local ? t.localRotation() : t.rotation();
      EXPECT_TRUE(end.x == exact.x && end.y == exact.y && end.z == exact.z && end.w == exact.w);
    }
  }
}

TEST_F(TweenTest, WorldAndLocalRotationDifferUnderARotatedParent) {
  Transform& parent = object("parent");
  parent.setEulerAngles({0, 90, 0});
  Transform& world = object("world");
  Transform& local = object("local");
  world.setParent(&parent);
  local.setParent(&parent);
  tween::rotate(world, Vec3{0, 180, 0}, 0.5f);
  tween::rotateLocal(local, Vec3{0, 0, 90}, 0.5f);
  Transform& loose = object("loose");
  tween::rotate(loose, Quat::euler(0, 90, 30), 0.5f);
  run(0.5);
  EXPECT_EQ(world.rotation(), Quat::euler(0, 180, 0));
  // Under the parent's turn of 90 a world heading of 180 is 90 locally. The local tween ignores
  // the parent, whose turn then comes on top in local.rotation().
  EXPECT_EQ(world.localRotation(), Quat::euler(0, 90, 0));
  EXPECT_TRUE(exactlyEqual(local.localEulerAngles(), Quat::euler(0, 0, 90).eulerAngles()));
  EXPECT_EQ(local.rotation(), Quat::euler(0, 90, 0) * Quat::euler(0, 0, 90));
  Quat q = loose.rotation(), want = Quat::euler(0, 90, 30);
  EXPECT_TRUE(q.x == want.x && q.y == want.y && q.z == want.z && q.w == want.w);
}

TEST_F(TweenTest, PathTravelsAtConstantSpeedOrByTime) {
  // Start at 0; waypoints 2 and 10 along X: by time the middle is the first waypoint, at
  // constant speed it is half the length.
  for (bool constantSpeed : {true, false}) {
    SCOPED_TRACE(constantSpeed ? "constant speed" : "by time");
    Transform& t = object();
    PathOptions options;
    options.constantSpeed = constantSpeed;
    tween::followPath(t, {{2, 0, 0}, {10, 0, 0}}, 1, options).ease(Ease::Linear);
    run(0.5);
    // The legs are 2 and 8 long. By time each gets half the second, so 0.5 s is at x = 2; by
    // length it is half of 10.
    EXPECT_NEAR(t.position().x, constantSpeed ? 5.0f : 2.0f, 0.05f);
    run(0.5);
    EXPECT_TRUE(exactlyEqual(t.position(), Vec3{10, 0, 0}));
  }
}

TEST_F(TweenTest, PathLookAheadFacesTheWayOfTravel) {
  Transform& rocket = object("rocket", {0, 0, 0});
  PathOptions options;
  options.lookAhead = 0.02f;
  tween::followPath(rocket, {{5, 0, 5}, {10, 0, 0}}, 1, options).ease(Ease::InOutSine);
  run(0.5);
  EXPECT_NEAR(rocket.position().x, 5, 0.05f);
  EXPECT_GT(rocket.forward().x, 0.99f) << "level at the top of the arc";
  run(0.5);
  EXPECT_TRUE(exactlyEqual(rocket.position(), Vec3{10, 0, 0}));
  // Nothing of the path lies ahead any more, yet the rocket must keep the heading it arrived with.
  EXPECT_GT(rocket.forward().x, 0.3f);
  EXPECT_LT(rocket.forward().z, -0.3f) << "heading down into the last point";
}

TEST_F(TweenTest, JoltGoesOutThenSettlesExactlyAtTheStart) {
  Transform& t = object();
  t.setLocalScale({2, 2, 2});
  tween::joltScale(t, {1, 1, 0}, 1, 4, 0.5f);
  run(0.125);
  EXPECT_GT(t.localScale().x, 2.5f) << "first swing goes along the jolt";
  EXPECT_EQ(t.localScale().z, 2);
  float lowest = 2;
  // One frame before and one after this loop make up the 1 s of the jolt, so the last one is the
  // landing on the start.
  for (int i = 0; i < 6; ++i) {
    frame();
    lowest = std::fmin(lowest, t.localScale().x);
  }
  EXPECT_LT(lowest, 2) << "later swings go back past the start";
  frame();
  EXPECT_TRUE(exactlyEqual(t.localScale(), Vec3{2, 2, 2}));
}
