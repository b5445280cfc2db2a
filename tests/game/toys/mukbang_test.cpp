// The mukbang played through the headless game: a plate is busy while it slides in and while
// she eats; a tap sends the food to her mouth, she eats for the dish's whole seconds with the
// chewing loop raising the meter; only the wanted dish changes her order; the refill button
// shows after a meal unless another dish was chosen meanwhile.
#include "engine/anim/animator.h"
#include "engine/render/components/text_mesh.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/food/mukbang/food_mukbang.h"
#include "game/toys/food/mukbang/mukbang_controller.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class MukbangTest : public testing::ToyFixture {
 protected:
  void openMukbang() {
    start();
    ASSERT_NE(open("MUKBANG"), nullptr);
    app->step(2);
    ctl = component<MukbangController>();
    ASSERT_NE(ctl, nullptr);
  }
  void pick(int id) {
    ASSERT_TRUE(press("Design" + std::to_string(id)));
    if (videoOnScreen()) {
      ASSERT_TRUE(watchVideo());
    }
  }
  const std::string& girlState() { return ctl->girlAnim->currentState(); }
  bool bubbleShown() { return ctl->txtOrder->gameObject().activeInHierarchy(); }
  bool refillShown() { return ctl->btnRefill->activeInHierarchy(); }
  void tapPlate() {
    eng::GameObject* plate = find("Plate");
    ASSERT_NE(plate, nullptr);
    tapObject(*plate);
  }
  MukbangController* ctl = nullptr;
};

TEST_F(MukbangTest, APlateIsFedOnlyWhenStillAndSheEatsForTheWholeSeconds) {
  openMukbang();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(girlState(), "MukbangGirl_Idle");
  EXPECT_TRUE(bubbleShown());
  EXPECT_FALSE(refillShown());

  // Dumplings (2.7 s) by their video; tapped while still sliding in, nothing happens.
  pick(1);
  app->step(10);
  tapPlate();
  EXPECT_EQ(girlState(), "MukbangGirl_Idle");
  EXPECT_EQ(figures()["meals"], 0);

  app->step(60);
  ctl->idFood = 0;  // she wants the ramen, not these
  ctl->txtOrder->text = "Ramen";
  const float meter = eng::service<CanvasProcessRelax>()->value();
  tapPlate();
  EXPECT_EQ(girlState(), "MukbangGirl_OpenMouth");
  EXPECT_FALSE(bubbleShown());
  app->step(62);
  ASSERT_EQ(girlState(), "MukbangGirl_Eat");
  EXPECT_TRUE(ctl->isEat);
  EXPECT_EQ(find("Plate")->transform().find("Food"), nullptr);  // the food left the plate

  // Tapping the empty plate mid-meal does nothing; 2.7 s of eating is over after 2.
  tapPlate();
  app->step(100);
  EXPECT_EQ(girlState(), "MukbangGirl_Eat");
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
  app->step(20);
  EXPECT_EQ(girlState(), "MukbangGirl_Idle");
  EXPECT_FALSE(ctl->isEat);
  EXPECT_TRUE(bubbleShown());
  EXPECT_TRUE(refillShown());
  EXPECT_EQ(ctl->txtOrder->text, "Ramen");  // not the wanted dish: the same order
  EXPECT_EQ(ctl->idFood, 0);
  EXPECT_EQ(figures()["meals"], 1);
  EXPECT_EQ(events("model_MUKBANG").size(), 1u);
}

TEST_F(MukbangTest, RefillServesTheSameDishButADishChosenMidMealKeepsItHidden) {
  openMukbang();
  ASSERT_FALSE(HasFatalFailure());
  app->step(62);  // the free ramen has arrived
  ctl->idFood = 0;
  tapPlate();
  app->step(62 + 190);
  ASSERT_EQ(girlState(), "MukbangGirl_Idle");
  ASSERT_TRUE(refillShown());
  EXPECT_EQ(figures()["meals"], 1);

  // The refill brings ramen back: a new plate with its food.
  tapObject(*find("BtnRefill"));
  EXPECT_FALSE(refillShown());
  app->step(62);
  EXPECT_EQ(figures()["served"], 2);
  EXPECT_EQ(ctl->idEat, 0);
  ASSERT_NE(find("Plate")->transform().find("Food"), nullptr);

  // Mid-meal, another dish is chosen: after the meal the refill stays hidden.
  tapPlate();
  app->step(70);
  ASSERT_TRUE(ctl->isEat);
  pick(3);
  app->step(200);
  EXPECT_FALSE(ctl->isEat);
  EXPECT_FALSE(refillShown());
  EXPECT_EQ(ctl->idEat, 3);
  EXPECT_EQ(figures()["meals"], 2);
  // The ramen's plate slid away and is gone; the sushi is served.
  EXPECT_EQ(find("PlateLeaving"), nullptr);
  ASSERT_NE(find("Plate"), nullptr);
  ASSERT_NE(find("Plate")->transform().find("Food"), nullptr);
}

}  // namespace
}  // namespace calmora
