/*
 * Checks the camera's conversions between world, screen and viewport space, and the frustum and
 * bounds tests used for culling. Screen points carry pixels in x and y, and in z the depth along
 * the camera's forward axis. Most tests compare two routes to the same answer, such as a round
 * trip or the projection matrix against the direct conversion. The others use poses simple enough
 * to work out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/camera_math.h"

namespace eng {
namespace {

// The pose is off the origin and turned about two axes, so that a swapped axis or a wrong sign
// does not cancel out.
CameraMath perspectiveCamera() {
  CameraMath c;
  c.targetSize = {800, 600};
  c.fieldOfView = 60;
  c.setPose({1, 2, -10}, Quat::euler(10, 30, 0));
  return c;
}

CameraMath orthoCamera() {
  CameraMath c = perspectiveCamera();
  c.projection = Projection::Orthographic;
  c.orthographicSize = 4;
  return c;
}

TEST(CameraMath, WorldScreenViewportRoundTripsOnBothProjectionsAndSubViewports) {
  for (CameraMath cam : {perspectiveCamera(), orthoCamera()}) {
    for (Rect vp : {Rect{0, 0, 1, 1}, Rect{0.5f, 0.25f, 0.5f, 0.5f}}) {
      cam.viewport = vp;
      // The second viewport covers x 400 to 800 and y 150 to 450, so a pixel such as (10, 590)
      // lies outside it. The conversions must still invert each other there.
      for (Vec3 s : {Vec3{400, 300, 5}, Vec3{10, 590, 0.5f}, Vec3{700, 20, 40}}) {
        Vec3 w = cam.screenToWorldPoint(s);
        Vec3 back = cam.worldToScreenPoint(w);
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        EXPECT_NEAR(back.z, s.z, 1e-4f);
        Vec3 v = cam.screenToViewportPoint(s);
        EXPECT_TRUE(cam.viewportToWorldPoint(v) == w);
        EXPECT_TRUE(cam.viewportToScreenPoint(v) == s);
      }
    }
  }
}

TEST(CameraMath, PixelOriginIsBottomLeftWithYUp) {
  CameraMath cam;
  cam.targetSize = {200, 100};
  cam.setPose({0, 0, -10}, Quat::identity());
  // The world origin lies 10 units straight ahead, so it lands in the middle of the 200 by 100
  // target with depth 10.
  Vec3 centre = cam.worldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 100, 1e-3f);
  EXPECT_NEAR(centre.y, 50, 1e-3f);
  EXPECT_NEAR(centre.z, 10, 1e-5f);
  Vec3 above = cam.worldToScreenPoint({0, 1, 0});
  Vec3 right = cam.worldToScreenPoint({1, 0, 0});
  EXPECT_GT(above.y, centre.y);
  EXPECT_GT(right.x, centre.x);
  Vec3 v = cam.worldToViewportPoint({0, 0, 0});
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);
  EXPECT_NEAR(v.y, 0.5f, 1e-5f);
}

TEST(CameraMath, DepthZeroIsTheCameraAndNegativeDepthMirrorsThroughIt) {
  CameraMath cam = perspectiveCamera();
  Vec3 s{620, 410, 0};
  // In perspective the lines through all pixels meet at the camera, so at depth 0 the choice of
  // pixel makes no difference.
  EXPECT_TRUE(cam.screenToWorldPoint(s) == cam.position);
  Vec3 front = cam.screenToWorldPoint({s.x, s.y, 3});
  Vec3 behind = cam.screenToWorldPoint({s.x, s.y, -3});
  EXPECT_TRUE(behind - cam.position == cam.position - front);
  // Depth is measured along forward and not along the slanted line through the pixel, so it is -3
  // even for this off-centre pixel.
  EXPECT_NEAR(dot(behind - cam.position, cam.forward()), -3, 1e-4f);
  // Orthographic: depth only moves along the view axis.
  CameraMath o = orthoCamera();
  // From depth 2 to depth -2 is a move of -4 along forward, with no sideways part.
  Vec3 d = o.screenToWorldPoint({s.x, s.y, -2}) - o.screenToWorldPoint({s.x, s.y, 2});
  EXPECT_TRUE(d == o.forward() * -4.0f);
}

TEST(CameraMath, RayThroughCentreIsForwardAndThroughAPointHitsIt) {
  CameraMath cam = perspectiveCamera();
  Ray r = cam.screenPointToRay({400, 300});
  EXPECT_TRUE(r.direction == cam.forward());
  Vec3 target{2.5f, 1, 4};
  Vec3 s = cam.worldToScreenPoint(target);
  Ray r2 = cam.screenPointToRay({s.x, s.y});
  Vec3 toTarget = (target - r2.origin).normalized();
  // A cosine above 0.99999 allows about a quarter of a degree between the ray and the direction to
  // the target.
  EXPECT_GT(dot(toTarget, r2.direction), 0.99999f);
  CameraMath o = orthoCamera();
  // A pixel near the corner: orthographic rays are parallel, so its direction is still forward.
  Ray ro = o.screenPointToRay({10, 10});
  EXPECT_TRUE(ro.direction == o.forward());
}

TEST(CameraMath, ProjectionMatrixAgreesWithTheConversions) {
  CameraMath cam = perspectiveCamera();
  Vec3 world{0.3f, 1.7f, 2};
  Vec3 ndc = cam.viewProjection().multiplyPoint(world);
  Vec3 vp = cam.worldToViewportPoint(world);
  // The matrix gives -1 to 1 across the view, while viewport space runs from 0 to 1; halving and
  // adding 0.5 maps one to the other.
  EXPECT_NEAR(ndc.x * 0.5f + 0.5f, vp.x, 1e-4f);
  EXPECT_NEAR(ndc.y * 0.5f + 0.5f, vp.y, 1e-4f);
}

TEST(Frustum, BoundsInsideOutsideAndStraddling) {
  CameraMath cam;
  cam.targetSize = {100, 100};
  cam.nearClip = 0.5f;
  cam.farClip = 50;
  cam.setPose({0, 0, 0}, Quat::identity());
  // The second camera is a copy that differs only in projection, and the same table of answers has
  // to hold for both.
  for (CameraMath c : {cam, [&] { CameraMath o = cam; o.projection = Projection::Orthographic; return o; }()}) {
    Frustum f = c.frustum();
    struct Case {
      Bounds b;
      bool in;
    };
    // For the straddling rows, the box at z 0.2 with size 2 spans -0.8 to 1.2 and crosses the near
    // plane at 0.5; the one at z 50 spans 49.5 to 50.5 and crosses the far plane. Touching the
    // volume is enough to count as inside.
    const Case cases[] = {
        {Bounds::fromCenterSize({0, 0, 10}, {1, 1, 1}), true},
        {Bounds::fromCenterSize({0, 0, -10}, {1, 1, 1}), false},  // behind
        {Bounds::fromCenterSize({0, 0, 60}, {1, 1, 1}), false},   // beyond far
        {Bounds::fromCenterSize({40, 0, 10}, {1, 1, 1}), false},  // far right
        {Bounds::fromCenterSize({0, 0, 0.2f}, {2, 2, 2}), true},  // straddles near
        {Bounds::fromCenterSize({0, -30, 20}, {1, 1, 1}), false}, // below
        {Bounds::fromCenterSize({0, 0, 50}, {1, 1, 1}), true},    // straddles far
    };
    for (const Case& k : cases) EXPECT_EQ(f.intersects(k.b), k.in) << k.b.center.x << "," << k.b.center.y << "," << k.b.center.z;
    EXPECT_TRUE(f.contains({0, 0, 1}));
    EXPECT_FALSE(f.contains({0, 0, 0.1f}));
  }
}

TEST(Frustum, TransformedBoundsFollowRotationAndScale) {
  Bounds b = Bounds::fromCenterSize({1, 0, 0}, {2, 1, 1});
  // Scaling moves the centre to (2, 0, 0), the quarter turn about Y takes +X to -Z, and the
  // translation gives (0, 5, -2). The size doubles to (4, 2, 2), then its X and Z swap places.
  Bounds t = transformBounds(b, Mat4::trs({0, 5, 0}, Quat::angleAxis(90, Vec3::up()), {2, 2, 2}));
  EXPECT_TRUE(t.center == (Vec3{0, 5, -2}));
  EXPECT_TRUE(t.size() == (Vec3{2, 2, 4}));
}

}  // namespace
}  // namespace eng
