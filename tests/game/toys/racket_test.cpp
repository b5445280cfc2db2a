// The electric racket played through the headless game: the racket held and moved by a finger,
// mosquitoes launched where a test needs them, the flashlight through the fake platform.
#include "game/audio/flash_light.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/common/flashlight_blink.h"
#include "game/toys/destruction/racket/electric_racket.h"
#include "game/toys/destruction/racket/electric_racket_controller.h"
#include "game/toys/destruction/racket/mosquito.h"
#include "toy_fixture.h"

#include <vector>

namespace calmora {
namespace {

// Flies mosquitoes at the racket and checks the score, the vibration, the light and the return to
// the pool. The fixture opens the toy, slows its spawner and clears the field, so a test's own
// launches are the only mosquitoes until it lowers timeSpawn. The plug-in callback appends each
// flashlight switch to this list, which outlives a single test and is therefore emptied by play().
std::vector<bool> gRacketLight;

class RacketTest : public testing::ToyFixture {
 protected:
  void play(bool grant = true) {
    start();
    gRacketLight.clear();
    // Installed before the toy opens, so that even its first switch lands in the list.
    FlashLight::installDesktopPlugin(platform.bridge(), [](bool on) { gRacketLight.push_back(on); });
    ASSERT_TRUE(open("RACKET"));
    c = component<ElectricRacketController>();
    r = component<ElectricRacket>();
    ASSERT_TRUE(c && r);
    app->runFor(1.1);
    // Answered after 1.1 s of play, which gives the toy time to ask; false refuses the camera.
    platform.answerPermissions(grant);
    c->timeSpawn = 1000;  // the tests launch their own mosquitoes
    // Any that spawned during the wait must go, or they could fly into the racket and add to a
    // test's score.
    for (const auto& m : c->mosquitoPf.copies()) c->Remove(*m.get());
    app->step(2);
  }
  // A mosquito set off at `at`, flying the given way.
  Mosquito& launch(eng::Vec3 at, bool right) {
    // The pool places the copy by x and y only; Launch then gets the whole position, z included,
    // and the direction.
    eng::GameObject* m = c->mosquitoPf.take({at.x, at.y});
    Mosquito& mosquito = *m->getComponent<Mosquito>();
    mosquito.Launch(at, right);
    return mosquito;
  }
  int flying() {
    int n = 0;
    for (const auto& m : c->mosquitoPf.copies()) n += m->getComponent<Mosquito>()->flying;
    return n;
  }
  int score() { return figures()["score"].get<int>(); }

  ElectricRacketController* c = nullptr;
  ElectricRacket* r = nullptr;
};

TEST_F(RacketTest, AZappedMosquitoScoresOnceSparksBuzzesBlinksAndIsGone) {
  play();
  EXPECT_TRUE(r->isKill) << "the racket begins switched on";
  const int pulses = eng::service<VibrationController>()->pulses();
  const eng::Vec3 racket = r->transform().position();
  // Starts 0.4 to the right and flies left, so its path leads into the racket.
  Mosquito& m = launch(racket + eng::Vec3{0.4f, 0, 0}, false);
  ASSERT_TRUE(app->runUntil([&] { return score() == 1; }, 30));
  EXPECT_FALSE(m.flying);
  EXPECT_FALSE(c->mosquitoPf.inPlay(m.gameObject())) << "back in the pool";
  EXPECT_EQ(c->txtScore->text, "1");
  EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulses, 1);
  app->runFor(0.5);
  EXPECT_EQ(score(), 1) << "zapped once, it never scores again";
  ASSERT_GE(gRacketLight.size(), 3u);
  EXPECT_FALSE(gRacketLight.back()) << "the blink ended dark";
  bool lit = false;
  for (bool on : gRacketLight) lit = lit || on;
  EXPECT_TRUE(lit);

  // Two in quick succession: each scores and blinks.
  const std::size_t switches = gRacketLight.size();
  launch(racket + eng::Vec3{0.3f, 0.2f, 0}, false);
  // One from each side, both heading for the racket: the score goes from 1 to 3.
  launch(racket + eng::Vec3{-0.3f, -0.2f, 0}, true);
  ASSERT_TRUE(app->runUntil([&] { return score() == 3; }, 30));
  app->runFor(0.3);
  // Each blink switches the light on and off at least once, so two blinks add at least 2 x 2 = 4
  // entries.
  EXPECT_GE(gRacketLight.size(), switches + 4);
}

TEST_F(RacketTest, SwitchedOffTheRacketLetsMosquitoesPassAndTheFarSideTakesThemWithoutAScore) {
  play();
  tapObject(*find("BtnSwitch"));
  EXPECT_FALSE(r->isKill);
  EXPECT_EQ(r->onOffState->color, eng::Color::black());
  Mosquito& m = launch(r->transform().position() + eng::Vec3{0.3f, 0, 0}, false);
  // A racket that is on scores within this time from 0.4 away, so a miss from 0.3 is due to the
  // switch.
  app->runFor(0.5);
  EXPECT_TRUE(m.flying) << "it flew through the racket";
  EXPECT_EQ(score(), 0);
  // Left alone it reaches the wall beyond the left edge and leaves.
  ASSERT_TRUE(app->runUntil([&] { return !m.flying; }, 60 * 30));
  EXPECT_FALSE(c->mosquitoPf.inPlay(m.gameObject()));
  EXPECT_EQ(score(), 0);
  tapObject(*find("BtnSwitch"));
  EXPECT_TRUE(r->isKill);
}

TEST_F(RacketTest, MosquitoesComeFromBothEdgesOnTheBeatAndHopTowardTheOtherSide) {
  play();
  const int before = figures()["mosquitoes"].get<int>();
  c->timeSpawn = 1;
  // At a beat of 1 s the eighth mosquito is due at about 8 s; the extra 0.05 s keeps it from
  // hanging on rounding.
  app->runFor(8.05);
  EXPECT_EQ(figures()["mosquitoes"].get<int>() - before, 8);
  int fromLeft = 0, fromRight = 0;
  for (const auto& ref : c->mosquitoPf.copies()) {
    Mosquito* m = ref->getComponent<Mosquito>();
    if (!m->flying) continue;
    (m->isMoveRight ? fromLeft : fromRight)++;
    EXPECT_EQ(m->sprite->flipX, m->isMoveRight);
    // The hop's target must lie ahead in the flying direction; the 1e-3 allows for a mosquito that
    // is already at its target.
    const float dx = m->posMove.x - m->transform().position().x;
    if (m->isMoveRight) EXPECT_GE(dx, -1e-3f); else EXPECT_LE(dx, 1e-3f);
  }
  // The loop skips those no longer flying, so this proves that it checked at least one.
  EXPECT_GT(fromLeft + fromRight, 0);
}

TEST_F(RacketTest, ARefusedCameraShowsTheToastAndTheRacketStillZaps) {
  play(false);
  int toasts = 0;
  for (const auto& t : platform.toasts()) toasts += t == FlashlightBlink::kToast;
  EXPECT_EQ(toasts, 1);
  launch(r->transform().position(), false);
  ASSERT_TRUE(app->runUntil([&] { return score() == 1; }, 30));
  app->runFor(0.3);
  // An empty list passes, and so do switches to off; one true entry fails.
  for (bool on : gRacketLight) EXPECT_FALSE(on);
}

}  // namespace
}  // namespace calmora
