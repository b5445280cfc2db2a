/*
 * Triangulates outlines whose area is known and compares it with the summed area of the triangles.
 * Areas are kept doubled throughout, as the cross product yields them, so nothing is halved. The
 * triangles must run counter-clockwise even when the outline does not.
 */
#include "engine/core/math/polygon_triangulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

// The triangles cover the polygon exactly when their areas add up to it and none is turned over.
float coveredArea2(const std::vector<Vec2>& pts, const std::vector<std::uint32_t>& tris) {
  float sum = 0;
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    // Twice the signed area of the triangle, positive when its corners run counter-clockwise.
    const float a = cross(pts[tris[t + 1]] - pts[tris[t]], pts[tris[t + 2]] - pts[tris[t]]);
    EXPECT_GT(a, 0) << "triangle " << t / 3 << " runs clockwise";
    sum += a;
  }
  return sum;
}

TEST(PolygonTriangulate, ConcaveOutlinesAndHolesAreCoveredExactly) {
  struct Case {
    const char* what;
    std::vector<Vec2> pts;
    // Index in pts where each hole starts: with {4, 8} the outline is points 0 to 3 and the holes
    // are 4 to 7 and 8 to 11.
    std::vector<std::uint32_t> holes;
    // Twice the expected area. The comb is 3 by 2 with two notches of 0.5 each, so 2 * (6 - 1) =
    // 10.
    float area2;
  };
  const std::vector<Case> cases = {
      {"a square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}, 2},
      // A comb: a fan from any corner would cross the notches.
      {"a comb", {{0, 0}, {3, 0}, {3, 2}, {2.5f, 2}, {2.5f, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0.5f, 1}, {0.5f, 2}, {0, 2}},
       {}, 2 * (6 - 2 * 0.5f)},
      {"straight runs of points", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, {}, 8},
      {"a square with two square holes",
       {{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}, {2.5f, 0.5f},
        {2.5f, 1.5f}, {3.5f, 1.5f}, {3.5f, 0.5f}},
       {4, 8}, 2 * (8 - 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> tris;
    EXPECT_TRUE(triangulatePolygon(c.pts, c.holes, tris));
    EXPECT_NEAR(coveredArea2(c.pts, tris), c.area2, 1e-4f);
  }
  // No points count as success with no triangles, not as an error.
  std::vector<std::uint32_t> none;
  EXPECT_TRUE(triangulatePolygon(std::vector<Vec2>{}, {}, none));
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace eng
