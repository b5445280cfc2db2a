/*
 * Looks up buttons by object name and checks that a pressable one yields a pixel that really
 * clicks it, while a refused one yields a reason. Layout is stepped before the first lookup. Play
 * is reused throughout, so its state changes must stay in this order.
 */
#include "engine/input/click_targets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

TEST_F(UiTest, ScriptsPressButtonsByNameOnlyWhenTheyCanBePressed) {
  Canvas& c = pixelCanvas();
  Button& play = makeButton("Play", c.transform(), "Play");
  placeAt(*play.getComponent<RectTransform>(), {0, 0}, {50, 50}, {300, 100});
  int clicks = 0;
  play.onClick.addListener([&] { ++clicks; });
  Button& hidden = makeButton("Hidden", c.transform(), "Hidden");
  hidden.gameObject().setActive(false);
  Button& covered = makeButton("Covered", c.transform(), "Covered");
  placeAt(*covered.getComponent<RectTransform>(), {0, 0}, {50, 400}, {300, 100});
  // Made after Covered, so it draws above it: it spans y 350 to 650 and hides Covered at 400 to
  // 500, but clears Play, which ends at 150.
  box("Sheet", c.transform(), {0, 350}, {540, 300});
  step();

  IClickResolver* r = ctx->system<ClickTargets>().resolver();
  ASSERT_NE(r, nullptr);
  Vec2 px;
  std::string why;
  ASSERT_TRUE(r->locate("Play", px, why)) << why;
  // The centre of Play: 50 + 300 / 2 and 50 + 100 / 2.
  EXPECT_NEAR(px.x, 200, 1e-3f);
  EXPECT_NEAR(px.y, 100, 1e-3f);
  tap(px);
  EXPECT_EQ(clicks, 1);

  struct Case {
    const char* name;
    const char* reason;
  };
  play.setInteractable(false);
  const Case cases[] = {{"Hidden", "no active button"}, {"Covered", "'Sheet' covers it"},
                        {"Play", "not interactable"}, {"Nobody", "no active button"}};
  for (const Case& k : cases) {
    why.clear();
    EXPECT_FALSE(r->locate(k.name, px, why)) << k.name;
    EXPECT_NE(why.find(k.reason), std::string::npos) << k.name << ": " << why;
  }
  play.setInteractable(true);
  c.gameObject().addComponent<CanvasGroup>().setAlpha(0);
  step();
  EXPECT_FALSE(r->locate("Play", px, why));
  EXPECT_NE(why.find("transparent"), std::string::npos) << why;
}

}  // namespace
}  // namespace ui_test
