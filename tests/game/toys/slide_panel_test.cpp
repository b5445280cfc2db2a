// The slide-out panel: its tab slides it out of sight and back with an eased tween, a start
// without animation, and a reversal in mid-slide that carries on from where the panel is.
#include "engine/scene/world.h"
#include "engine/testing/headless_app.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/design_picker_view.h"
#include "game/toys/common/slide_panel.h"
#include "game/ui/widgets.h"

#include <gtest/gtest.h>

namespace calmora {
namespace {

namespace ui = eng::ui;
using eng::Vec2;

// Builds a panel in a bare headless app, presses its tab by script or calls OnOffScroll, and
// samples the anchored position during and after the slide. In the first two tests the panel sits
// at y 120 when shown and y -200 when hidden, so a value strictly between them means it is under
// way. The picker test gets its panel from slideOutPicker instead and points rect at it, which
// at() needs before it can read anything.
struct SlidePanelTest : ::testing::Test {
  eng::testing::HeadlessApp app;
  ui::RectTransform* rect = nullptr;

  SlidePanel& build(bool startShown) {
    auto& canvas = ui::makeCanvas("Canvas");
    auto& panel = themed::makePanel("Menu", canvas.transform(), eng::Color::white());
    rect = &ui::placeAt(ui::rectOf(panel.gameObject()), {0.5f, 0}, {0, 120}, {900, 240});
    SlidePanelLook look;
    look.shown = {0, 120};
    look.hidden = {0, -200};
    look.startShown = startShown;
    SlidePanel& s = makeSlidePanel(*rect, look);
    app.step();
    return s;
  }
  Vec2 at() const { return rect->anchoredPosition(); }
  void click(const char* name) {
    // A failed ASSERT here leaves just this helper, so the calling test runs on with the failure
    // recorded.
    auto r = app.runScript(std::string("click ") + name + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.message;
  }
  float arrowDegrees(SlidePanel& s) { return s.arrow->transform().localRotation().eulerAngles().z; }
};

TEST_F(SlidePanelTest, TheTabSlidesThePanelOutOfSightAndBack) {
  SlidePanel& s = build(true);
  EXPECT_EQ(at(), (Vec2{0, 120}));
  float outArrow = arrowDegrees(s);
  click("Toggle");  // the tap's frames: the slide has begun
  EXPECT_FALSE(s.isOn);
  EXPECT_LT(at().y, 120.0f);
  EXPECT_GT(at().y, -200.0f);
  app.runFor(0.3);
  EXPECT_NEAR(at().y, -200.0f, 1e-3);
  EXPECT_TRUE(s.gameObject().activeSelf()) << "a hidden panel keeps its state";
  // The sign of the difference depends on which way the arrow started: 90 to 270 gives 180 and 270
  // to 90 gives -180, hence the absolute value.
  EXPECT_NEAR(std::fabs(arrowDegrees(s) - outArrow), 180.0f, 0.5f) << "the arrow points back up";
  click("Toggle");  // the tab came along, so it is still there to press
  app.runFor(0.3);
  EXPECT_TRUE(s.isOn);
  EXPECT_NEAR(at().y, 120.0f, 1e-3);
}

TEST_F(SlidePanelTest, StartsInItsStateAtOnceAndReversesFromWhereItIs) {
  SlidePanel& s = build(false);
  EXPECT_EQ(at(), (Vec2{0, -200})) << "the start state is taken without a slide";
  // The argument is not the wanted state: false flips the panel, here from hidden towards shown,
  // while true applies the state it already has.
  s.OnOffScroll(false);
  app.runFor(0.1);
  float midway = at().y;
  ASSERT_GT(midway, -200.0f);
  ASSERT_LT(midway, 120.0f);
  s.OnOffScroll(false);  // back in mid-slide
  app.step();
  // A reversal that began at the shown end would put y near 120, well above midway.
  EXPECT_LE(at().y, midway + 1e-3f) << "no jump to the far end first";
  app.runFor(0.3);
  EXPECT_NEAR(at().y, -200.0f, 1e-3);
  EXPECT_FALSE(s.moving());
  // Re-applying the state (a scene's start) never flips it.
  s.OnOffScroll(true);
  EXPECT_FALSE(s.isOn);
  // No frame runs between the call and this check, so the position must be set within the call
  // itself.
  EXPECT_EQ(at(), (Vec2{0, -200}));
}

TEST_F(SlidePanelTest, APickerOnAPanelIsPressedShownAndOutOfReachHidden) {
  auto& toy = app.world().createObject("Toy");
  // The three entries share one white sprite, which is enough because the test looks at presses
  // and positions, not at pictures.
  std::vector<std::shared_ptr<eng::Sprite>> pictures(3, eng::ui::shapes::white());
  DesignPicker& picker = buildDesignPicker(toy.transform(), pictures, {});
  SlidePanel* slide = slideOutPicker(picker);
  ASSERT_NE(slide, nullptr);
  app.step();
  rect = &ui::rectOf(slide->gameObject());
  // The shown place is chosen by slideOutPicker, so it is read here and later positions are
  // measured against it.
  const Vec2 shown = at();
  EXPECT_EQ(app.runScript("click Design0\n").exitCode, 0) << "the designs press while shown";
  eng::GameObject* design = app.world().find("Design1");
  ASSERT_NE(design, nullptr);
  const float designX = design->transform().position().x, stripX = slide->transform().position().x;
  click("Toggle");
  app.runFor(0.3);
  // The travel is the panel's width less 40 units: a panel 300 wide would move 260.
  EXPECT_NEAR(at().x - shown.x, rect->sizeDelta().x - 40, 1e-3) << "slid right, its end left peeking";
  EXPECT_NEAR(at().y, shown.y, 1e-3);
  // Both sides are world positions, so the comparison holds whatever scale the canvas gives the
  // anchored units.
  EXPECT_NEAR(design->transform().position().x - designX, slide->transform().position().x - stripX, 1e-3)
      << "the designs travel with the panel";
  EXPECT_GT(slide->transform().position().x, stripX);
  click("Toggle");  // its tab is still on screen
  app.runFor(0.3);
  EXPECT_NEAR(at().x, shown.x, 1e-3);
  EXPECT_EQ(app.runScript("click Design1\n").exitCode, 0);
}

}  // namespace
}  // namespace calmora
