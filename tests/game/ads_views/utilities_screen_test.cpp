// Small screen utilities: the smoothed frame-rate label, the canvas match for wide and tall
// screens, and the pop-in that replays on every showing.
#include "engine/loop/context.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/utilities/canvas_dynamic_adjust.h"
#include "game/app/utilities/popup_show.h"
#include "game/app/utilities/show_fps.h"
#include "game/ui/widgets.h"

#include <gtest/gtest.h>

#include <memory>

namespace calmora {
namespace {

// Checks three small components against numbers that can be worked out by hand. The rate smoothing
// and the canvas match are called directly, with no scene, while the label and the pop-in run
// inside a bare engine context. That context is given the fixture's fake clocks, so frames() moves
// time on by a known amount before each step and no test waits in real time.
class UtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override { ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1}); }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      clock.advance(dt);
      ctx->step();
    }
  }
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  // Declared last, so it is destroyed first, while the clocks it points to still exist.
  std::unique_ptr<eng::Context> ctx;
};

TEST(ShowFpsTest, ASteadyRateConvergesToItsWholeNumberAndOthersRoundUp) {
  struct Case {
    double fps;
    int shown;
  } cases[] = {{60, 60}, {30, 30}, {144, 144}, {59.5, 60}, {24.2, 25}};
  for (const auto& c : cases) {
    // Smoothing climbs from zero, so each case needs a new counter and enough steps to settle;
    // only the last of the 600 results is compared.
    ShowFPS fps;
    int shown = 0;
    for (int i = 0; i < 600; ++i) shown = fps.Step(static_cast<float>(1.0 / c.fps));
    EXPECT_EQ(shown, c.shown) << c.fps << " fps";
  }
}

TEST_F(UtilitiesTest, TheFpsLabelShowsSixtyAtASteadySixtyFramesPerSecond) {
  auto& canvas = eng::ui::makeCanvas("C");
  auto& label = themed::makeLabel("Fps", canvas.transform(), "");
  auto& fps = canvas.gameObject().addComponent<ShowFPS>();
  fps.fpsText = label;
  frames(20);
  EXPECT_NE(label.text(), "FPS: 60");  // still rising from zero
  frames(600);
  EXPECT_EQ(label.text(), "FPS: 60");
}

TEST(CanvasDynamicAdjustTest, WideScreensFollowTheHeightAndOthersBlendByAspect) {
  struct Case {
    // The expected match is width / height held at 1: 1080 / 1920 gives 0.5625, while 2000 / 1000
    // gives 2 and is cut to 1.
    float w, h, match;
  } cases[] = {{2000, 1000, 1}, {1080, 1920, 0.5625f}, {1536, 2048, 0.75f}, {1000, 1000, 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(CanvasDynamicAdjust::MatchFor(c.w, c.h), c.match) << c.w << "x" << c.h;
}

TEST_F(UtilitiesTest, PopupShowReplaysItsPopInEachTimeItIsShown) {
  auto& canvas = eng::ui::makeCanvas("C");
  auto& card = eng::ui::makeRect("Card", canvas.transform());
  auto& pop = card.gameObject().addComponent<PopupShow>();
  auto* group = card.gameObject().getComponent<eng::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // The second round begins with a finished pop-in (scale 1, alpha 1), so it shows that activation
  // resets both.
  for (int showing = 0; showing < 2; ++showing) {
    card.gameObject().setActive(false);
    card.gameObject().setActive(true);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, pop.valueStart.x) << showing;
    EXPECT_FLOAT_EQ(group->alpha(), 0) << showing;
    frames(6);  // 0.1 s: half way
    EXPECT_GT(card.transform().localScale().x, 0.8f);
    EXPECT_LT(card.transform().localScale().x, 1.0f);
    // 18 frames in all, 0.3 s, which is past the end of the pop-in.
    frames(12);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
  }
}

}  // namespace
}  // namespace calmora
