// The fire toy played through the headless game: holding the switch sprays, the fire under the
// jet shrinks and goes out after 100 sprayed frames, the jet stops when the switch is let go,
// the nozzle follows a second finger (never the switch's), and the next-house button cycles the
// houses with every fire lit again.
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/particle_system.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/toys/destruction/fire/fire_flighting.h"
#include "game/toys/destruction/fire/fire_hose.h"
#include "game/toys/destruction/fire/fire_off.h"
#include "game/toys/destruction/fire/toggle.h"
#include "tests/game/toys/toy_fixture.h"
#include "tests/support/heap_watch.h"

namespace calmora {
namespace {

class FireTest : public testing::ToyFixture {
 protected:
  void openFire() {
    start();
    ASSERT_NE(open("FIRE"), nullptr);
    app->step(2);
    controller = component<FireFlighting>();
    toggle = component<Toggle>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(toggle, nullptr);
  }
  FireOff* fire(const std::string& name) {
    eng::GameObject* o = find(name);
    return o ? o->getComponent<FireOff>() : nullptr;
  }
  // Puts the nozzle under a fire: a finger dragged there, a little above it, and lifted.
  void aimAt(const eng::GameObject& target) {
    eng::Vec2 to = onScreen(target);
    slide(onScreen(*find("Nozzle")), to, 20);
    app->step(30);
  }
  // Holds the switch with finger 3 for `frames` frames.
  void holdSwitch(int frames) {
    app->input().touchDown(3, onScreen(*find("SprayButton")));
    app->step(frames);
  }
  void letGo() {
    app->input().touchUp(3);
    app->step(2);
  }

  FireFlighting* controller = nullptr;
  Toggle* toggle = nullptr;
};

TEST_F(FireTest, HoldingTheSwitchSpraysAndTheFireUnderTheJetShrinksAndGoesOut) {
  openFire();
  ASSERT_FALSE(HasFatalFailure());
  FireOff* target = fire("Fire0_0");
  FireOff* other = fire("Fire0_2");
  ASSERT_NE(target, nullptr);
  ASSERT_NE(other, nullptr);
  aimAt(*find("Fire0_0"));
  EXPECT_FALSE(find("Jet"));
  EXPECT_FALSE(find("SprayZone"));

  holdSwitch(10);
  {
    // A steady spray on a burning fire allocates nothing.
    testing::HeapWatch watch;
    app->step(20);
    EXPECT_EQ(watch.allocations(), 0);
  }
  EXPECT_TRUE(toggle->isOpen);
  EXPECT_TRUE(toggle->spraying());
  EXPECT_TRUE(find("Jet"));
  EXPECT_TRUE(target->isOnFire);
  EXPECT_FALSE(other->isOnFire);
  // The flames shorten with the timer: a sprayed fire's particles live less than 2 s.
  auto* flame = find("Fire0_0")->getComponentInChildren<eng::ParticleSystem>();
  ASSERT_NE(flame, nullptr);
  EXPECT_LT(flame->startLifetime.max, 1.8f);
  EXPECT_GT(target->timer, 0);

  app->step(90);  // 100 sprayed frames in all
  EXPECT_FALSE(target->burning());
  EXPECT_FALSE(findIn(*find("Fire0_0"), "Flame"));
  EXPECT_TRUE(findIn(*find("Fire0_2"), "Flame"));
  EXPECT_TRUE(other->burning());
  EXPECT_EQ(other->timer, FireOff::kFull);
  EXPECT_EQ(figures().value("firesOut", 0LL), 1);
  EXPECT_EQ(figures().value("sprays", 0LL), 1);

  // A second of spraying raises the meter; letting go closes the jet and stops the hiss.
  const float meter = eng::service<CanvasProcessRelax>()->value();
  app->step(70);
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), meter);
  letGo();
  EXPECT_FALSE(toggle->isOpen);
  EXPECT_FALSE(toggle->spraying());
  EXPECT_FALSE(find("Jet"));
  EXPECT_FALSE(find("SprayZone"));
}

TEST_F(FireTest, TheNozzleFollowsAnyFingerButTheOneOnTheSwitch) {
  openFire();
  ASSERT_FALSE(HasFatalFailure());
  auto* hose = component<FireHose>();
  ASSERT_NE(hose, nullptr);
  const eng::Vec2 rest = hose->body->position();
  holdSwitch(30);
  EXPECT_NEAR(hose->body->position().x, rest.x, 1e-3f);
  EXPECT_NEAR(hose->body->position().y, rest.y, 1e-3f);
  // A second finger steers it while the first keeps spraying.
  const eng::Vec2 from = onScreen(*find("Nozzle"));
  app->input().drag(from, from + eng::Vec2{-250, 0}, 20, 5);
  app->step(50);
  EXPECT_LT(hose->body->position().x, rest.x - 1);
  EXPECT_TRUE(toggle->isOpen);
  app->input().touchUp(5);
  app->step(30);
  // Letting go of the switch leaves the nozzle where it was aimed.
  const eng::Vec2 aimed = hose->body->position();
  letGo();
  app->step(30);
  EXPECT_FALSE(toggle->isOpen);
  EXPECT_NEAR(hose->body->position().x, aimed.x, 1e-3f);
  EXPECT_NEAR(hose->body->position().y, aimed.y, 1e-3f);
}

TEST_F(FireTest, SprayingStopsWhenTheJetLeavesTheFire) {
  openFire();
  ASSERT_FALSE(HasFatalFailure());
  FireOff* target = fire("Fire0_0");
  aimAt(*find("Fire0_0"));
  holdSwitch(20);
  ASSERT_TRUE(target->isOnFire);
  const float left = target->timer;
  // Swing the nozzle well away: the jet's trigger leaves, the fire stops shrinking.
  const eng::Vec2 from = onScreen(*find("Nozzle"));
  app->input().drag(from, from + eng::Vec2{420, 0}, 10, 5);
  app->step(40);
  EXPECT_FALSE(target->isOnFire);
  const float after = target->timer;
  EXPECT_LT(after, left);
  app->step(30);
  EXPECT_EQ(target->timer, after);
  app->input().touchUp(5);
  letGo();
}

TEST_F(FireTest, TheNextHouseButtonCyclesThreeHousesAndLightsEveryFireAgain) {
  openFire();
  ASSERT_FALSE(HasFatalFailure());
  aimAt(*find("Fire0_0"));
  holdSwitch(110);
  letGo();
  ASSERT_FALSE(fire("Fire0_0")->burning());
  for (int expected : {1, 2, 0}) {
    ASSERT_TRUE(press("BtnNext"));
    app->step(2);
    EXPECT_EQ(controller->i, expected);
    for (int m = 0; m < 3; ++m)
      EXPECT_EQ(find("House" + std::to_string(m)) != nullptr, m == expected) << m;
  }
  FireOff* again = fire("Fire0_0");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->burning());
  EXPECT_EQ(again->timer, FireOff::kFull);
  EXPECT_FALSE(again->isOnFire);
  EXPECT_EQ(figures().value("houses", 0LL), 3);
}

TEST_F(FireTest, APopupHoldsTheFires) {
  openFire();
  ASSERT_FALSE(HasFatalFailure());
  FireOff* target = fire("Fire0_0");
  aimAt(*find("Fire0_0"));
  holdSwitch(20);
  hub()->isGamePause = true;
  app->step(2);
  const float held = target->timer;
  app->step(60);
  EXPECT_EQ(target->timer, held);
  EXPECT_FALSE(toggle->isOpen);  // the pause let go of the switch
  hub()->isGamePause = false;
  app->input().touchUp(3);
  app->step(2);
}

}  // namespace
}  // namespace calmora
