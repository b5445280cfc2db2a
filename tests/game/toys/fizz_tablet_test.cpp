// The fizzy tablet played through the headless game: a press on the glass drops one tablet (a
// second press while it fizzes does nothing), the tablet fizzes for 20 seconds in the water
// while it shrinks and tints it, then the drink button drains the glass, counts one use and
// fills it again; a popup holds the fizz.
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/audio_controller.h"
#include "game/toys/calm/fizz_tablet/c_sui.h"
#include "game/toys/calm/fizz_tablet/spwan_c.h"
#include "tests/game/toys/toy_fixture.h"

namespace calmora {
namespace {

class FizzTabletTest : public testing::ToyFixture {
 protected:
  void openGlass() {
    start();
    ASSERT_NE(open("CSUI"), nullptr);
    app->step(2);
    glass = app->world().findObjectOfType<SpwanC>();
    ASSERT_NE(glass, nullptr);
  }
  // Presses the glass where it shows and waits until the tablet reaches the water.
  CSui* dropTablet() {
    eng::GameObject* g = find("Glass");
    if (!g) return nullptr;
    tapObject(*g);
    CSui* t = glass->tablet() ? glass->tablet()->getComponent<CSui>() : nullptr;
    if (!t) return nullptr;
    app->runUntil([t] { return t->fizzing(); }, 120);
    return t;
  }

  SpwanC* glass = nullptr;
};

TEST_F(FizzTabletTest, OneTabletFizzesTwentySecondsThenTheDrinkDrainsTheGlassAndFillsItAgain) {
  openGlass();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(find("Hint"));
  EXPECT_FALSE(glass->btnDrink->activeSelf());
  const int sounds = eng::service<AudioController>()->effectsPlayed;
  CSui* tablet = dropTablet();
  ASSERT_NE(tablet, nullptr);
  ASSERT_TRUE(tablet->fizzing());
  EXPECT_FALSE(find("Hint"));
  EXPECT_GT(eng::service<AudioController>()->effectsPlayed, sounds);
  const eng::GameObject* first = glass->tablet();

  // A second press while it fizzes: no second tablet.
  tapObject(*find("Glass"));
  EXPECT_EQ(glass->tablet(), first);
  EXPECT_EQ(figures().value("tablets", 0LL), 1);

  app->runFor(10);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0);
  EXPECT_LT(tablet->picture->localScale().x, 0.6f);
  const eng::Color mid = glass->waterColor();
  EXPECT_LT(mid.b, 0.9f);  // tinting toward orange
  EXPECT_FALSE(glass->btnDrink->activeSelf());

  ASSERT_TRUE(app->runUntil([this] { return glass->btnDrink->activeSelf(); }, 60 * 11));
  EXPECT_EQ(glass->tablet(), nullptr);
  EXPECT_EQ(glass->waterColor(), (eng::Color{1.0f, 0.72f, 0.36f, 1}));

  const int uses = hub()->countIntQuota;
  ASSERT_TRUE(press("BtnDrink"));
  EXPECT_TRUE(glass->isDrink);
  EXPECT_FALSE(glass->btnDrink->activeSelf());
  EXPECT_GT(glass->timeDrink, 1);
  app->runFor(glass->timeDrink * 0.5f);
  EXPECT_LT(glass->water->size.y, glass->waterY * 0.8f);
  EXPECT_GT(glass->water->size.y, glass->waterY * 0.2f);
  ASSERT_TRUE(app->runUntil([this] { return !glass->isDrink; }, 60 * 5));
  EXPECT_EQ(hub()->countIntQuota, uses + 1);
  EXPECT_EQ(figures().value("drinks", 0LL), 1);
  // Full and clear again, ready for the next tablet.
  EXPECT_EQ(glass->water->size.y, glass->waterY);
  EXPECT_EQ(glass->waterColor(), eng::Color::white());
  ASSERT_TRUE(find("Hint"));
  EXPECT_NE(dropTablet(), nullptr);
}

TEST_F(FizzTabletTest, APopupHoldsTheFizz) {
  openGlass();
  ASSERT_FALSE(HasFatalFailure());
  CSui* tablet = dropTablet();
  ASSERT_NE(tablet, nullptr);
  app->runFor(2);
  hub()->isGamePause = true;
  app->step();
  const float held = tablet->fizzTime();
  app->runFor(30);
  EXPECT_EQ(tablet->fizzTime(), held);
  EXPECT_FALSE(glass->btnDrink->activeSelf());
  hub()->isGamePause = false;
  app->runFor(1);
  EXPECT_GT(tablet->fizzTime(), held);
}

}  // namespace
}  // namespace calmora
