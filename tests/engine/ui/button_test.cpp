#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

struct Counter : Component {
  ENG_COMPONENT(Counter)
 public:
  int n = 0;
  void bump() { ++n; }
};

class ButtonTest : public UiTest {
 protected:
  Button& button(Transform& parent, const char* name, Vec2 at) {
    Image& img = box(name, parent, at, {200, 100});
    auto& b = img.gameObject().addComponent<Button>();
    b.onClick.addListener([this] { ++clicks; });
    return b;
  }
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnReleaseOverThePressedElementOnly) {
  Canvas& c = pixelCanvas();
  Button& b = button(c.transform(), "Play", {100, 100});
  button(c.transform(), "Other", {100, 300});
  step();
  in->touchDown(0, {150, 150});
  step();
  EXPECT_TRUE(b.isPressed());
  EXPECT_EQ(clicks, 0);  // nothing before the release
  in->touchUp(0);
  step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b.isPressed());

  // Pressed here, released over another button: neither clicks.
  in->touchDown(0, {150, 150});
  in->touchMove(0, {150, 350}, 1);
  in->touchUp(0, 2);
  step(4);
  EXPECT_EQ(clicks, 1);
  // Pressed, slid off and back on (no scroll view to take the drag): clicks.
  in->touchDown(0, {150, 150});
  in->touchMove(0, {150, 350}, 1);
  in->touchMove(0, {160, 150}, 2);
  in->touchUp(0, 3);
  step(5);
  EXPECT_EQ(clicks, 2);
  // Not interactable, by itself or through a canvas group.
  b.setInteractable(false);
  tap({150, 150});
  b.setInteractable(true);
  auto& g = c.gameObject().addComponent<CanvasGroup>();
  g.interactable = false;
  tap({150, 150});
  EXPECT_EQ(clicks, 2);
  g.interactable = true;
  tap({150, 150});
  EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, ADragTakenByAnEnclosingScrollViewCancelsTheClick) {
  Canvas& c = pixelCanvas();
  ScrollParts s = makeScrollView("Grid", c.transform());
  placeAt(*s.view.getComponent<RectTransform>(), {0, 0}, {0, 0}, {540, 600});
  s.content.setSizeDelta({0, 1500});
  Button& tile = button(s.content.transform(), "Tile", {0, -300});
  tile.getComponent<RectTransform>()->setAnchors({0, 1}, {0, 1});
  step();
  Vec2 at = {100, 350};
  ASSERT_EQ(hitAt(at), &tile.gameObject());

  // A small wobble under the threshold still clicks.
  in->touchDown(0, at);
  in->touchMove(0, at + Vec2{0, 6}, 1);
  in->touchUp(0, 2);
  step(4);
  EXPECT_EQ(clicks, 1);

  // Past the threshold the scroll view drags, the tile hears its up at once, and no click.
  in->touchDown(0, at);
  in->touchMove(0, at + Vec2{0, 8}, 1);
  in->touchMove(0, at + Vec2{0, 40}, 2);
  step(3);
  EXPECT_TRUE(s.view.dragging());
  EXPECT_FALSE(tile.isPressed());
  in->touchMove(0, at + Vec2{0, 70});
  step();
  EXPECT_NEAR(s.content.anchoredPosition().y, 30, 1e-3f);  // follows the finger from the drag's start
  in->touchMove(0, at + Vec2{0, 4});
  in->touchUp(0, 1);
  step(3);
  EXPECT_EQ(clicks, 1);

  // The threshold grows with screen density.
  Screen::setDpi(480);
  EXPECT_FLOAT_EQ(events->dragThreshold(), 30);
}

TEST_F(ButtonTest, UpGoesToThePressedElementWhereverTheReleaseHappens) {
  Canvas& c = pixelCanvas();
  Image& plate = box("Press", c.transform(), {0, 0}, {100, 100});
  auto& trig = plate.gameObject().addComponent<EventTrigger>();
  std::string log;
  trig.onDown.addListener([&] { log += "down "; });
  trig.onUp.addListener([&] { log += "up "; });
  trig.onEnter.addListener([&] { log += "enter "; });
  trig.onExit.addListener([&] { log += "exit "; });
  step();
  in->touchDown(0, {50, 50});
  in->touchMove(0, {400, 800}, 1);
  in->touchUp(0, 2);
  step(4);
  EXPECT_EQ(log, "enter down exit up ");
}

TEST_F(ButtonTest, RemoveAllListenersKeepsWiredOnes) {
  Canvas& c = pixelCanvas();
  Button& b = button(c.transform(), "Back", {100, 100});
  auto& counter = c.gameObject().addComponent<Counter>();
  b.onClick.addWiredNoArgs(counter, &Counter::bump);
  b.onClick.removeAllListeners();
  b.onClick.addListener([this] { clicks += 10; });
  step();
  tap({150, 150});
  EXPECT_EQ(counter.n, 1);
  EXPECT_EQ(clicks, 10);
}

}  // namespace
}  // namespace ui_test
