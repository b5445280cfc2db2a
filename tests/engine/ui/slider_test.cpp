#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

#include <vector>

namespace ui_test {
namespace {

TEST_F(UiTest, SliderClampsEveryWriteAndFollowsThePointer) {
  Canvas& c = pixelCanvas();
  Slider& s = makeSlider("Meter", c.transform(), {}, 0, 100, 10);
  placeAt(*s.getComponent<RectTransform>(), {0, 0}, {20, 100}, {500, 64});
  std::vector<float> heard;
  s.onValueChanged.addListener([&](float v) { heard.push_back(v); });
  // A tween that overshoots writes through the setter each step: it saturates at max.
  for (float v : {60.0f, 95.0f, 130.0f, 170.0f}) s.setValue(v);
  EXPECT_EQ(s.value(), 100);
  EXPECT_EQ(heard, (std::vector<float>{60, 95, 100}));  // no event once it stays at max
  s.setValue(-5);
  EXPECT_EQ(s.value(), 0);
  s.setWholeNumbers(true);
  s.setValue(41.6f);
  EXPECT_EQ(s.value(), 42);
  s.setMaxValue(30);  // shrinking the range clamps the value too
  EXPECT_EQ(s.value(), 30);
  EXPECT_FLOAT_EQ(s.normalizedValue(), 1);
  // The fill spans up to the value.
  s.setMaxValue(100);
  s.setValue(25);
  EXPECT_FLOAT_EQ(s.fillRect->anchorMax().x, 0.25f);

  // Pressing the track jumps there; dragging moves with no threshold.
  step();
  RectTransform& track = *s.handleRect->parentRect();
  auto corners = track.worldCorners();
  float x0 = corners[0].x, x1 = corners[2].x;
  in->touchDown(0, {x0 + (x1 - x0) * 0.5f, 132});
  step();
  EXPECT_EQ(s.value(), 50);
  in->touchMove(0, {x0 + (x1 - x0) * 0.53f, 132});
  step();
  EXPECT_EQ(s.value(), 53);
  in->touchMove(0, {x1 + 300, 132});  // past the end
  in->touchUp(0, 1);
  step(3);
  EXPECT_EQ(s.value(), 100);
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsGraphic) {
  Canvas& c = pixelCanvas();
  Toggle& t = makeToggle("Sound", c.transform(), {}, true);
  placeAt(*t.getComponent<RectTransform>(), {0, 0}, {100, 100}, {120, 68});
  int changes = 0;
  t.onValueChanged.addListener([&](bool) { ++changes; });
  step();
  tap({150, 130});
  EXPECT_FALSE(t.isOn());
  EXPECT_FALSE(t.graphic->gameObject().activeSelf());
  tap({150, 130});
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace ui_test
