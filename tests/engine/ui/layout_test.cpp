/*
 * Checks where layout groups put child rects and how size fitters resize a parent or a label. The
 * group tests build a parent with equal children, set the group's fields, then call step() so
 * layout runs before positions and sizes are read. Expected values are worked out by hand from
 * padding, spacing and child size, and compared in the parent's own space. The last test swaps the
 * children for text, whose width drives the fitter.
 */
#include "engine/ui/box_layout_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

#include <vector>

namespace ui_test {
namespace {

// Holds the parent-and-children scene the group tests share. Tests reach the children through
// kids, so parentWith() has to run first, and again after each reset().
class LayoutTest : public UiTest {
 protected:
  // A 500 x 300 parent at the canvas' lower-left, with `n` 60 x 40 children.
  RectTransform& parentWith(int n) {
    Canvas& c = pixelCanvas();
    RectTransform& p = makeRect("Row", c.transform());
    placeAt(p, {0, 0}, {0, 0}, {500, 300});
    // Drops the previous case's pointers, so kids[i] is child i of the parent being built now.
    kids.clear();
    for (int i = 0; i < n; ++i) {
      RectTransform& k = makeRect("Kid", p.transform());
      k.setSizeDelta({60, 40});
      kids.push_back(&k);
    }
    return p;
  }
  // Lower-left corner of a child in the parent's space (the parent's pivot is its lower-left).
  static Vec2 corner(RectTransform& k) {
    // The local position is the pivot's, and rect() is measured from that pivot. With a centred
    // pivot, a 60 x 40 child has r.x = -30 and r.y = -20, so the sum lands on its lower-left
    // corner.
    Vec3 p = k.transform().localPosition();
    Rect r = k.rect();
    return {p.x + r.x, p.y + r.y};
  }
  std::vector<RectTransform*> kids;
};

// Centred row: the children need 3 * 60 + 2 * 5 = 190 of the 480 inside the padding, so the first
// starts at 10 + (480 - 190) / 2 = 155. Vertically it is 10 + (270 - 40) / 2 = 125. In the column
// the first child is the top one, so y falls from 100 to 10.
TEST_F(LayoutTest, RowsAndColumnsPlaceChildrenWithPaddingSpacingAndAlignment) {
  struct Case {
    const char* name;
    bool vertical;
    TextAnchor align;
    std::vector<Vec2> corners;  // lower-left of each child, from the parent's lower-left
  };
  // Parent 500 x 300; padding 10 left, right and bottom, 20 top; spacing 5; children 60 x 40.
  const std::vector<Case> cases = {
      {"row, top-left", false, TextAnchor::UpperLeft, {{10, 240}, {75, 240}, {140, 240}}},
      {"row, centred", false, TextAnchor::MiddleCenter, {{155, 125}, {220, 125}, {285, 125}}},
      {"column, lower-right", true, TextAnchor::LowerRight, {{430, 100}, {430, 55}, {430, 10}}},
  };
  for (const Case& c : cases) {
    reset(540, 960);
    RectTransform& p = parentWith(3);
    // The two group types are siblings, so one branch is cast to the shared base to give the
    // conditional a common pointer type.
    BoxLayoutGroup* g = c.vertical ? static_cast<BoxLayoutGroup*>(&p.gameObject().addComponent<VerticalLayoutGroup>())
                                   : &p.gameObject().addComponent<HorizontalLayoutGroup>();
    g->padding = {10, 10, 20, 10};
    g->spacing = 5;
    g->childAlignment = c.align;
    step();
    for (std::size_t i = 0; i < kids.size(); ++i) {
      Vec2 got = corner(*kids[i]);
      EXPECT_NEAR(got.x, c.corners[i].x, 1e-3f) << c.name << " child " << i;
      EXPECT_NEAR(got.y, c.corners[i].y, 1e-3f) << c.name << " child " << i;
    }
  }
}

TEST_F(LayoutTest, ControlledSizesShareTheSpaceAndIgnoredChildrenStayPut) {
  RectTransform& p = parentWith(3);
  auto& g = p.gameObject().addComponent<HorizontalLayoutGroup>();
  g.padding = {10, 10, 10, 10};
  g.spacing = 20;
  g.childControlWidth = g.childControlHeight = true;
  g.childForceExpandWidth = g.childForceExpandHeight = true;
  // An ignored child must drop out of both the width split and the gap count. Counted in, it would
  // leave (480 - 40) / 3, about 147, for each child instead of 230.
  kids[2]->gameObject().addComponent<LayoutElement>().ignoreLayout = true;
  kids[2]->setAnchoredPosition({77, 33});  // animates on its own
  step();
  // Two children share 480 - 20 spacing.
  EXPECT_NEAR(kids[0]->rect().width, 230, 1e-3f);
  EXPECT_NEAR(kids[1]->rect().width, 230, 1e-3f);
  EXPECT_NEAR(kids[0]->rect().height, 280, 1e-3f);
  EXPECT_NEAR(corner(*kids[1]).x, 10 + 230 + 20, 1e-3f);
  EXPECT_EQ(kids[2]->anchoredPosition().x, 77);
  // Rebuilt every pass: a moved child goes back.
  kids[0]->setAnchoredPosition({999, 999});
  step();
  EXPECT_NEAR(corner(*kids[0]).x, 10, 1e-3f);
}

TEST_F(LayoutTest, ControlledChildrenThatWantTooMuchShrinkToTheSpace) {
  RectTransform& p = parentWith(2);
  auto& g = p.gameObject().addComponent<HorizontalLayoutGroup>();
  g.padding = {10, 10, 10, 10};
  g.spacing = 20;
  g.childControlWidth = g.childControlHeight = true;
  for (RectTransform* k : kids) {
    auto& le = k->gameObject().addComponent<LayoutElement>();
    le.minWidth = 100;
    le.preferredWidth = 400;   // 800 wanted, 460 available after the gap
    // The height is capped by the row's inner height, 300 - 20 = 280.
    le.preferredHeight = 500;  // taller than the row
  }
  step();
  // Each shrinks the same fraction of the way from preferred to minimum: 100 + 300 * 260 / 600.
  EXPECT_NEAR(kids[0]->rect().width, 230, 1e-3f);
  EXPECT_NEAR(kids[1]->rect().width, 230, 1e-3f);
  EXPECT_NEAR(kids[0]->rect().height, 280, 1e-3f);
  EXPECT_NEAR(corner(*kids[1]).x + kids[1]->rect().width, 490, 1e-3f);  // ends at the padding
}

TEST_F(LayoutTest, GridFillsRowsByConstraintAndFitterGrowsTheContent) {
  struct Case {
    GridLayoutGroup::Constraint constraint;
    int count;
    int columns;
  };
  const Case cases[] = {
      {GridLayoutGroup::Constraint::Flexible, 0, 4},  // (500 - 20 + 10) / (100 + 10) = 4.45
      {GridLayoutGroup::Constraint::FixedColumnCount, 3, 3},
      {GridLayoutGroup::Constraint::FixedRowCount, 2, 4},  // 7 children in 2 rows
  };
  for (const Case& c : cases) {
    reset(540, 960);
    RectTransform& p = parentWith(7);
    auto& g = p.gameObject().addComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 6};
    g.padding = {10, 10, 10, 10};
    g.constraint = c.constraint;
    g.constraintCount = c.count;
    auto& fit = p.gameObject().addComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    step();
    // Division rounded up, so a partly filled last row counts: 7 children in 4 columns give 2 rows
    // and a height of 20 + 100 + 6 = 126, while 3 columns give 3 rows and 182.
    int rows = (7 + c.columns - 1) / c.columns;
    EXPECT_NEAR(p.rect().height, 20 + rows * 50 + (rows - 1) * 6, 1e-3f) << c.columns;
    // Child i sits at column i % columns, row i / columns, from the top-left.
    for (int i = 0; i < 7; ++i) {
      Vec2 at = corner(*kids[static_cast<std::size_t>(i)]);
      EXPECT_NEAR(at.x, 10 + (i % c.columns) * 110, 1e-3f) << c.columns << " child " << i;
      // Measured from the parent's current top edge, because the fitter has changed its height
      // from 300. The row pitch is 50 + 6 = 56.
      float top = p.rect().yMax() - 10 - (i / c.columns) * 56;
      EXPECT_NEAR(at.y + 50, top, 1e-3f) << c.columns << " child " << i;
      EXPECT_NEAR(kids[static_cast<std::size_t>(i)]->rect().width, 100, 1e-3f);
    }
  }
}

// Glyph widths depend on the font, so the test compares widths instead of expecting exact ones.
// The second text has 14 characters against 4, which leaves room above the factor of two.
TEST_F(LayoutTest, FitterSizesALabelToItsText) {
  Canvas& c = pixelCanvas();
  Text& t = makeLabel("Label", c.transform(), "Calm", 40, Color::black());
  auto& fit = t.gameObject().addComponent<ContentSizeFitter>();
  fit.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  step();
  float w = t.rectTransform()->rect().width;
  EXPECT_GT(w, 40);
  t.setText("Calm and quiet");
  step();
  EXPECT_GT(t.rectTransform()->rect().width, w * 2);
}

}  // namespace
}  // namespace ui_test
