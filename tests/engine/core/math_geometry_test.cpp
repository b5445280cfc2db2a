/*
 * Exercises rectangles, axis-aligned boxes, rays and planes, including how each treats its edges.
 * Rectangles leave out the max edge and do not overlap on mere contact, while boxes include their
 * faces and do intersect on contact. Ray queries return a hit flag plus a distance through an
 * output argument.
 */
#include <gtest/gtest.h>

#include "engine/core/math/bounds.h"
#include "engine/core/math/plane.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/rect.h"
#include "math_test_util.h"

using namespace eng;

TEST(MathGeometry, RectContainsAndOverlaps) {
  Rect r{0, 0, 10, 5};
  EXPECT_TRUE(r.contains({0, 0}));
  EXPECT_FALSE(r.contains({10, 2}));  // max edge excluded
  EXPECT_TRUE(near3(toVec3(r.center()), Vec3{5, 2.5f, 0}));
  EXPECT_TRUE(r.overlaps({9, 4, 5, 5}));
  EXPECT_FALSE(r.overlaps({10, 0, 5, 5}));  // touching only
  EXPECT_EQ(Rect::minMaxRect(1, 2, 4, 6), (Rect{1, 2, 3, 4}));
  EXPECT_EQ(r.pointToNormalized({5, 5}), (Vec2{0.5f, 1}));
}

TEST(MathGeometry, BoundsQueries) {
  Bounds b = Bounds::fromCenterSize({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.contains({1, 1, 1}));
  EXPECT_FALSE(b.contains({1.01f, 0, 0}));
  b.encapsulate(Vec3{3, 0, 0});
  EXPECT_TRUE(near3(b.min(), Vec3{-1, -1, -1}));
  EXPECT_TRUE(near3(b.max(), Vec3{3, 1, 1}));
  EXPECT_TRUE(near3(b.size(), Vec3{4, 2, 2}));
  // The two boxes share just the corner (3, 1, 1), which counts as an intersection.
  EXPECT_TRUE(b.intersects(Bounds::fromMinMax({3, 1, 1}, {5, 5, 5})));
  EXPECT_FALSE(b.intersects(Bounds::fromMinMax({3.1f, 0, 0}, {5, 5, 5})));
  EXPECT_TRUE(near3(b.closestPoint({10, 0.5f, -7}), Vec3{3, 0.5f, -1}));

  float d = -1;
  EXPECT_TRUE(b.intersectRay(Ray{{-11, 0, 0}, {2, 0, 0}}, d));
  // The direction was given with length 2, but the distance is in world units: from x = -11 to the
  // face at -1 is 10, not 5.
  EXPECT_NEAR(d, 10, 1e-5);
  EXPECT_TRUE(b.intersectRay(Ray{{0, 0, 0}, {0, 1, 0}}, d));  // starts inside
  EXPECT_EQ(d, 0);
  EXPECT_FALSE(b.intersectRay(Ray{{-11, 0, 0}, {-1, 0, 0}}));  // pointing away
  EXPECT_FALSE(b.intersectRay(Ray{{-11, 5, 0}, {1, 0, 0}}));
}

TEST(MathGeometry, RayAndPlane) {
  Ray ray{{0, 10, 0}, {0, -5, 0}};
  EXPECT_TRUE(near3(ray.direction, Vec3::down()));
  EXPECT_TRUE(near3(ray.getPoint(4), Vec3{0, 6, 0}));

  Plane ground(Vec3::up(), Vec3{0, 2, 0});
  float enter = 0;
  EXPECT_TRUE(ground.raycast(ray, enter));
  EXPECT_NEAR(enter, 8, 1e-5);
  EXPECT_FALSE(ground.raycast(Ray{{0, 10, 0}, {0, 1, 0}}, enter));
  // A plane behind the origin is no hit, yet enter still receives the signed distance, so callers
  // must check the returned flag.
  EXPECT_LT(enter, 0);
  EXPECT_FALSE(ground.raycast(Ray{{0, 10, 0}, {1, 0, 0}}, enter));  // parallel
  EXPECT_EQ(enter, 0);
  EXPECT_TRUE(ground.getSide({0, 3, 0}));
  EXPECT_FALSE(ground.getSide({0, 1, 0}));
  EXPECT_NEAR(ground.getDistanceToPoint({5, -1, 5}), -3, 1e-6);
  EXPECT_TRUE(near3(ground.closestPointOnPlane({5, -1, 5}), Vec3{5, 2, 5}));
  // Point order sets the facing: (b - a) cross (c - a) is forward cross right, which is up.
  Plane tri(Vec3{0, 0, 0}, Vec3{0, 0, 1}, Vec3{1, 0, 0});
  EXPECT_TRUE(near3(tri.normal, Vec3::up()));
}
