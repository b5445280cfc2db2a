// Every text the hub shows reads at every supported window size: no label drawn under 12
// pixels, and each one clears the contrast bar against the plain panel it sits on.
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/theme.h"
#include "game_fixture.h"

#include <sstream>

namespace calmora {
namespace {

class TextLegibilityTest : public testing::GameFixture {
 protected:
  // The panel a text sits on: its nearest ancestor image in a plain theme shape, drawn opaque.
  static const eng::ui::Image* groundOf(const eng::ui::Text& t) {
    for (eng::Transform* p = t.transform().parent(); p; p = p->parent()) {
      auto* img = p->gameObject().getComponent<eng::ui::Image>();
      if (!img || !img->enabled()) continue;
      const auto& s = img->sprite();
      bool plain = !s || s == eng::ui::shapes::white() || s == eng::ui::shapes::rounded() || s == eng::ui::shapes::pill() || s == eng::ui::shapes::circle();
      if (!plain) return nullptr;  // a picture: its colours are its own
      if (img->color().a >= 0.95f) return img;
    }
    return nullptr;
  }
  // Checks every visible text; returns how many it looked at.
  int checkTexts(const std::string& where) {
    int seen = 0;
    for (auto* t : app->world().findObjectsOfType<eng::ui::Text>()) {
      if (t->text().empty() || !t->enabled() || t->color().a < 0.5f) continue;
      auto* canvas = t->canvas();
      if (!canvas) continue;
      ++seen;
      float px = t->appliedFontSize() * canvas->rootCanvas()->scaleFactor();
      EXPECT_GE(px, 12.0f) << where << ": '" << t->text() << "' (" << t->gameObject().name() << ") at " << px << " px";
      if (const auto* ground = groundOf(*t)) {
        float bar = px >= 24 ? theme::kLargeContrast : theme::kBodyContrast;
        EXPECT_GE(theme::contrastRatio(t->color(), ground->color()), bar)
            << where << ": '" << t->text() << "' (" << t->gameObject().name() << ") on " << ground->gameObject().name();
      }
    }
    return seen;
  }
};

TEST_F(TextLegibilityTest, TheMenuAndItsPopupsReadAtEverySupportedSize) {
  for (auto size : {eng::testing::ScreenSize{540, 960}, eng::testing::ScreenSize{1280, 720},
                    eng::testing::ScreenSize{720, 1280}, eng::testing::ScreenSize{1920, 1080}}) {
    std::ostringstream where;
    where << size.width << "x" << size.height;
    screen = size;
    boot(quickAds(1));
    for (int i = 0; i < 4; ++i) script("ads fail-next appopen");
    ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 900));
    app->runFor(1.5);  // the banner and the grid's ads are in
    EXPECT_GT(checkTexts(where.str() + " menu"), 10);
    script("settings");
    app->runFor(0.5);
    checkTexts(where.str() + " settings");
    script("click BtnCloseSetting");
  }
}

TEST_F(TextLegibilityTest, ShowFpsPutsTheFrameRateInTheTopRightCornerOverEverything) {
  bootOptions.showFps = true;
  screen = {540, 960};
  boot(quickAds(0));
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 900));
  app->runFor(10);
  auto* label = app->world().find("FpsLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getComponent<eng::ui::Text>()->text(), "FPS: 60");  // the fixture's steady 60
  auto* canvas = label->getComponent<eng::ui::Text>()->canvas()->rootCanvas();
  for (auto* other : app->world().findObjectsOfType<eng::ui::Canvas>(true))
    if (other->isRootCanvas() && other != canvas) {
      EXPECT_GT(canvas->sortingOrder, other->sortingOrder) << other->gameObject().name();
    }
  eng::CameraMath math;
  ASSERT_TRUE(canvas->eventMath(math));
  eng::Vec3 at = math.worldToScreenPoint(eng::ui::rectOf(*label).worldCenter());
  EXPECT_GT(at.x, 540 * 0.75f);
  EXPECT_GT(at.y, 960 * 0.9f);  // screen y runs up from the bottom
}

}  // namespace
}  // namespace calmora
