#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    build();
  }
  void build() {
    Canvas& c = pixelCanvas();
    ScrollParts s = makeScrollView("List", c.transform());
    placeAt(*s.view.getComponent<RectTransform>(), {0, 0}, {0, 0}, {540, 600});
    s.content.setSizeDelta({0, 2000});  // 1400 more than the view
    view = &s.view;
    content = &s.content;
    step();
  }
  float y() const { return content->anchoredPosition().y; }
  // Drags finger 0 from (270, fromY) to (270, toY) in even steps, one per frame, and lifts.
  void fling(float fromY, float toY, int frames) {
    in->swipe({270, fromY}, {270, toY}, frames);
    step(frames + 2);
  }
  ScrollView* view = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollTest, PullingPastAnEdgeStretchesLessAndSpringsBack) {
  // Pull down at the top: content would go below 0.
  in->touchDown(0, {270, 300});
  in->touchMove(0, {270, 280}, 1);  // start the drag
  in->touchMove(0, {270, 80}, 2);   // 200 further past the top edge
  step(4);
  float stretched = y();
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -200);  // rubber band: less than the finger's travel
  in->touchUp(0);
  step();
  step(60);
  EXPECT_NEAR(y(), 0, 0.5f);
  EXPECT_EQ(view->velocity().y, 0);

  // Clamped: never past the bottom edge.
  view->movement = ScrollView::Movement::Clamped;
  content->setAnchoredPosition({0, 1390});
  step();
  in->touchDown(0, {270, 100});
  in->touchMove(0, {270, 120}, 1);
  in->touchMove(0, {270, 400}, 2);
  step(4);
  EXPECT_FLOAT_EQ(y(), 1400);
}

TEST_F(ScrollTest, AFlingGlidesSlowsAndStops) {
  fling(100, 400, 6);  // fast upward swipe: content moves up (y grows)
  float afterRelease = y();
  float v0 = view->velocity().y;
  EXPECT_GT(v0, 500);
  step(10);
  EXPECT_GT(y(), afterRelease);  // keeps going after the finger lifted
  EXPECT_LT(view->velocity().y, v0);
  step(600);
  EXPECT_EQ(view->velocity().y, 0);
  float rest = y();
  step(5);
  EXPECT_EQ(y(), rest);
  EXPECT_LE(rest, 1400.5f);  // inside the content (elastic edge pulled it back if needed)

  // Without inertia the content stops where the finger left it.
  view->inertia = false;
  content->setAnchoredPosition({0, 200});
  step();
  fling(100, 300, 5);
  float left = y();
  step(10);
  EXPECT_EQ(y(), left);
}

TEST_F(ScrollTest, SettingTheContentPositionStopsTheGlide) {
  fling(100, 400, 6);
  ASSERT_GT(view->velocity().y, 0);
  content->setAnchoredPosition({0, 0});  // "scroll to top"
  step(20);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(view->velocity().y, 0);
}

TEST_F(ScrollTest, WheelScrollsAndADisabledViewTakesNoDrag) {
  reset(540, 960);
  in->setMousePresent(true);
  build();
  content->setAnchoredPosition({0, 500});
  step();
  in->mouseMove({270, 300});
  in->scroll({0, 2});  // wheel up: towards the top
  step(2);
  EXPECT_NEAR(y(), 500 - 2 * view->scrollSensitivity, 1e-3f);

  view->setEnabled(false);
  in->mouseDown(0, {270, 300});
  for (int i = 1; i <= 5; ++i) in->mouseMove({270, 300 + 30.0f * i}, i);
  in->mouseUp(0, {270, 450}, 6);
  float before = y();
  step(8);
  EXPECT_EQ(y(), before);
}

}  // namespace
}  // namespace ui_test
