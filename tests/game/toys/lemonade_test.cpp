// The lemonade played through the headless game: the free topping drops in at once, a locked
// one through its video, a topping already in the glass or a full glass takes nothing (and
// shows no video), the striped straw replaces the glass's own, and four glass swaps come back
// to the first glass, empty.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "game/input/input_acceleration.h"
#include "game/toys/food/lemonade/nuocchanh.h"
#include "toy_fixture.h"

namespace calmora {
namespace {

class LemonadeTest : public testing::ToyFixture {
 protected:
  void openLemonade() {
    start();
    ASSERT_NE(open("NUOCCHANH"), nullptr);
    app->step(5);
    lemonade = component<NUOCCHANH>();
    ASSERT_NE(lemonade, nullptr);
  }
  // Picks topping id in the strip, watching its video when one shows.
  void pick(int id) {
    ASSERT_TRUE(press("Design" + std::to_string(id)));
    if (videoOnScreen()) {
      ASSERT_TRUE(watchVideo());
    }
    app->step(2);
  }
  int inGlass() {
    int n = 0;
    for (auto& slot : lemonade->rolling()->palle) n += slot ? 1 : 0;
    return n;
  }
  static bool onScreenNow(const eng::GameObject& o) {
    const eng::Vec3 v = eng::Camera::main()->worldToViewportPoint(o.transform().position());
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
  }
  NUOCCHANH* lemonade = nullptr;
};

TEST_F(LemonadeTest, ToppingsGoInOnceEachAndAFullGlassTakesNoMore) {
  openLemonade();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(inGlass(), 0);
  pick(0);
  EXPECT_EQ(inGlass(), 1);
  ASSERT_TRUE(find("ToppingIce"));
  // The ice falls to the bottom of the upright glass and is rolled by a tilt.
  app->step(60);
  auto* ice = find("ToppingIce")->getComponent<eng::Rigidbody2D>();
  ASSERT_NE(ice, nullptr);
  const float restX = ice->position().x;
  app->engine().scriptedInput().setAcceleration({0.8f, -0.6f, 0});
  app->step(60);
  EXPECT_GT(ice->position().x, restX + 0.2f);
  app->engine().scriptedInput().setAcceleration({0, -1, 0});

  // Again: nothing, and an unlocked topping already in asks for no video.
  ASSERT_TRUE(press("Design0"));
  EXPECT_FALSE(videoOnScreen());
  EXPECT_EQ(inGlass(), 1);
  pick(1);
  pick(2);
  pick(3);
  EXPECT_EQ(inGlass(), 4);
  EXPECT_EQ(figures()["toppings"], 4);
  EXPECT_EQ(events("model_NUOCCHANH").size(), 3u);
  // The tumbler holds four: a fifth pick neither shows a video nor adds.
  ASSERT_TRUE(press("Design5"));
  EXPECT_FALSE(videoOnScreen());
  EXPECT_EQ(inGlass(), 4);
  EXPECT_EQ(lemonade->rolling()->palle.size(), 4u);
  EXPECT_EQ(lemonade->countToppings[5], 0);
}

TEST_F(LemonadeTest, FourSwapsBringTheFirstGlassBackEmptyAndTheStripedStrawReplacesTheStraw) {
  openLemonade();
  ASSERT_FALSE(HasFatalFailure());
  pick(0);
  pick(4);
  EXPECT_FALSE(lemonade->rolling()->drinkingStrawTp->activeSelf());  // the striped straw stands in for it
  for (int i = 1; i <= 4; ++i) {
    tapObject(*find("BtnGlass"));
    app->step(2);
    EXPECT_EQ(lemonade->index, i % 4);
    EXPECT_EQ(inGlass(), 0);
    EXPECT_TRUE(lemonade->rolling()->drinkingStrawTp->activeSelf());
  }
  // The ice of the first visit waits put away, out of sight.
  EXPECT_FALSE(onScreenNow(*find("ToppingIce")));
  for (int c : lemonade->countToppings) EXPECT_EQ(c, 0);
  // Earned toppings stay earned: the straw goes into the new glass without a video.
  ASSERT_TRUE(press("Design4"));
  EXPECT_FALSE(videoOnScreen());
  EXPECT_EQ(inGlass(), 1);
  EXPECT_EQ(figures()["glasses"], 4);
}

}  // namespace
}  // namespace calmora
