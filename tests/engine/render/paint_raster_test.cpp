#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/math/angles.h"
#include "engine/render/paint/painter.h"

namespace eng::paint {
namespace {

const IntBox kBig{-1000, -1000, 1000, 1000};

double fillArea(const Path& p, const Affine2& m = {}) {
  auto contours = p.flatten(m);
  return Mask::fill(contours, kBig).area();
}

TEST(PaintRaster, FilledCircleAreaMatchesPiRSquared) {
  struct Case {
    Vec2 c;
    float r;
  };
  for (Case k : {Case{{50, 50}, 3.2f}, Case{{50.5f, 50.5f}, 10}, Case{{10.37f, 20.81f}, 40.3f}, Case{{0, 0}, 120}}) {
    double want = kPi * k.r * k.r;
    EXPECT_NEAR(fillArea(Path::circle(k.c, k.r)), want, want * 0.01) << "r=" << k.r;
  }
  // Through a transform: scaled by 3 and rotated, the area grows by 9.
  Affine2 m = Affine2::translation({40, 40}) * Affine2::rotation(0.7f) * Affine2::scaling(3, 3);
  EXPECT_NEAR(fillArea(Path::circle({2, 1}, 10), m), 9 * kPi * 100, 9 * kPi);
}

TEST(PaintRaster, ShapesCombineAsUnionsAndReversedContoursCutHoles) {
  // Ring: outer minus a reversed inner circle.
  Path ring = Path::circle({0, 0}, 30);
  ring.reversed(true).addCircle({0, 0}, 20);
  EXPECT_NEAR(fillArea(ring), kPi * (900 - 400), kPi * 500 * 0.01);
  // Two overlapping squares of the same winding fill their union once.
  Path two = Path::rect({0, 0, 20, 20}).addRect({10, 0, 20, 20});
  EXPECT_NEAR(fillArea(two), 30 * 20, 1.0);
  // Rounded rectangle: full rectangle less the four corner gaps (4 - pi) r^2.
  EXPECT_NEAR(fillArea(Path::roundedRect({0, 0, 100, 60}, 15)), 6000 - (4 - kPi) * 225, 6000 * 0.005);
}

TEST(PaintRaster, QuadraticAndCubicSegmentsEncloseTheirExactAreas) {
  // A parabola arch over a base of 100 with height 50 encloses 2/3 of its box.
  Path arch = Path().moveTo({0, 0}).quadTo({50, 100}, {100, 0}).close();
  EXPECT_NEAR(fillArea(arch), 2.0 / 3.0 * 100 * 50, 15);
  // Controls straight above the ends: integrating y dx over the curve gives 0.6 * base * height.
  Path bump = Path().moveTo({0, 0}).cubicTo({0, 80}, {120, 80}, {120, 0}).close();
  EXPECT_NEAR(fillArea(bump), 120 * 80 * 0.6, 30);
}

TEST(PaintRaster, EdgesAreAntiAliasedAndInteriorsSolid) {
  Texture2D t(64, 64);
  Painter p(t);
  p.fill(Path::circle({32, 32}, 20.3f), Color::white());
  EXPECT_EQ(t.getPixel(32, 32).a, 255);
  EXPECT_EQ(t.getPixel(2, 2).a, 0);
  int partial = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      std::uint8_t a = t.getPixel(x, y).a;
      if (a > 0 && a < 255) {
        ++partial;
        // Only pixels on the rim are partial.
        float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
        EXPECT_NEAR(d, 20.3f, 1.0f) << x << "," << y;
      }
    }
  EXPECT_GT(partial, 100);  // the whole circumference, about 2 pi r pixels
  // An edge through the middle of a pixel column covers it half.
  Texture2D s(8, 8);
  Painter q(s);
  q.fill(Path::rect({0, 0, 3.5f, 8}), Color::white());
  EXPECT_EQ(s.getPixel(2, 4).a, 255);
  EXPECT_NEAR(s.getPixel(3, 4).a, 128, 1);
  EXPECT_EQ(s.getPixel(4, 4).a, 0);
}

TEST(PaintRaster, StrokesHaveRoundCapsAndSoftEdges) {
  Path line = Path().moveTo({20, 50}).lineTo({80, 50});
  auto c = line.flatten({});
  double area = Mask::stroke(c, 10, kBig).area();
  EXPECT_NEAR(area, 60 * 10 + kPi * 25, (60 * 10 + kPi * 25) * 0.01);
  // A stroked closed circle is a ring of the stroke's width.
  auto circle = Path::circle({0, 0}, 40).flatten({});
  EXPECT_NEAR(Mask::stroke(circle, 6, kBig).area(), 2 * kPi * 40 * 6, 2 * kPi * 40 * 6 * 0.01);
  // Strokes thinner than a pixel fade instead of vanishing.
  auto centred = Path().moveTo({20, 50.5f}).lineTo({80, 50.5f}).flatten({});
  Mask thin = Mask::stroke(centred, 0.4f, kBig);
  EXPECT_NEAR(thin.at(50, 50), 0.4f, 0.02f);
  EXPECT_EQ(thin.at(50, 52), 0.0f);
  // Width follows the painter's scale.
  Texture2D t(100, 100);
  Painter p(t);
  p.scale(2, 2);
  p.stroke(Path().moveTo({10, 25}).lineTo({40, 25}), 4, Color::black());
  EXPECT_EQ(t.getPixel(50, 53).a, 255);  // 3 px above the centre line at y = 50
  EXPECT_EQ(t.getPixel(50, 56).a, 0);
}

TEST(PaintRaster, BlurSpreadsCoverageButKeepsItsTotal) {
  Mask m = Mask::fill(Path::rect({10, 10, 20, 20}).flatten({}), kBig);
  double before = m.area();
  m.blur(4);
  EXPECT_NEAR(m.area(), before, before * 0.001);
  EXPECT_GT(m.at(8, 20), 0.05f);   // spread outside the square
  EXPECT_LT(m.at(20, 20), 1.0f);   // and the middle is no longer fully solid
  EXPECT_GT(m.at(20, 20), 0.9f);
  EXPECT_LT(m.at(11, 20), 0.7f);   // the edge is soft
}

}  // namespace
}  // namespace eng::paint
