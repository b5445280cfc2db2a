// The balloon toy played through the headless game: a finger held on the pump where the camera
// shows it, as a player's would.
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/storage/settings.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_controller.h"
#include "game/toys/fidget/balloons/balloons.h"
#include "tests/game/toys/toy_fixture.h"

#include <string>
#include <vector>

namespace calmora {
namespace {

class BalloonsTest : public testing::ToyFixture {
 protected:
  // Opens the toy from a running menu; `quota` bursts before the continue popup.
  void play(int quota = 1000, int after = 1000) {
    // The quota is replaced once the game runs and before the toy opens. The default of 1000 keeps
    // the popup out of the way of tests about the pump.
    start();
    rc()->popupContinueDatas = {{"BALLOON", quota, after}};
    eng::Settings::instance().setInt(VibrationController::kSwitchKey, 1);
    ASSERT_NE(open("BALLOON"), nullptr);
    b = component<Balloons>();
    ASSERT_NE(b, nullptr);
  }
  // Finger 0 down on the pump where it shows, held until lift().
  void hold() {
    eng::Vec3 px = eng::Camera::main()->worldToScreenPoint(find("Pump")->transform().position());
    app->engine().scriptedInput().touchDown(0, {px.x, px.y});
    // The touch is taken in by a frame, so without this step the toy would not yet show the press.
    app->step(1);
  }
  void lift() {
    app->engine().scriptedInput().touchUp(0);
    app->step(1);
  }
  // Game time, which moves with the stepped frames and not with the clock on the wall.
  float seconds() const { return static_cast<float>(app->context().time().time); }
  int bursts() { return figures()["bursts"].get<int>(); }
  bool popupShown() {
    auto* o = app->world().find("PopUpContinueToyVideo");
    return o && o->activeInHierarchy();
  }
  // How far the balloon's skin reaches above its neck as drawn.
  float drawnHeight() {
    eng::MeshRenderer* r = b->meshPalloncino.get();
    // Applied first so that the positions read next carry the current inflation. Heights are in
    // the mesh's own space, and the result is at least 0.
    r->mesh().applyBlendShapes();
    float top = 0;
    for (eng::Vec3 p : r->mesh().renderPositions()) top = std::max(top, p.y);
    return top;
  }

  Balloons* b = nullptr;
};

TEST_F(BalloonsTest, HoldingThePumpInflatesEverFasterAndBurstsAtFullSizeIntoConfettiOfItsColour) {
  play();
  const int sounds = eng::service<AudioController>()->effectsPlayed, pulses = eng::service<VibrationController>()->pulses();
  const float empty = drawnHeight();
  hold();
  const float pressed = seconds();
  EXPECT_TRUE(b->pompaGiu);
  EXPECT_EQ(figures()["pumps"], 1);
  EXPECT_EQ(eng::service<AudioController>()->effectsPlayed - sounds, 1) << "the stroke";
  EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulses, 1);

  // The rate grows with the hold: 5 units a second at 0.5 s, 20 at 2 s.
  auto rateAt = [&](float t) {
    // The six frames measured begin once the hold has reached t, so their mean hold is slightly
    // longer. As the rate is proportional to the hold, t / held scales it back: 5.5 units a second
    // at a mean of 0.55 s becomes 5.0 at 0.5 s.
    app->runUntil([&] { return b->timerPompaGiu >= t; }, 600);
    float v0 = b->valorePalloncino, t0 = seconds(), h0 = b->timerPompaGiu;
    app->step(6);
    float held = 0.5f * (h0 + b->timerPompaGiu);
    return (b->valorePalloncino - v0) / (seconds() - t0) * t / held;
  };
  EXPECT_NEAR(rateAt(0.5f), 5.0f, 0.6f);
  EXPECT_NEAR(rateAt(2.0f), 20.0f, 1.0f);
  EXPECT_GT(drawnHeight(), empty * 1.5f) << "the balloon swells on screen";
  EXPECT_GT(eng::service<CanvasProcessRelax>()->value(), 0) << "the stroke raised the meter";
  EXPECT_LT(b->TayCam->localPosition().y, Balloons::kHandleDown + 0.01f) << "the handle went down";

  // Full size at 100: 5 (t^2 - 0.01) = 100 gives a burst about 4.47 s into the hold.
  const eng::Color burstColour = b->colore;
  // The rate is 10 t and nothing is added in the first 0.1 s, which gives the formula above: t
  // squared is 20.01. The limit of 600 frames is 10 s, about twice what is needed.
  ASSERT_TRUE(app->runUntil([&] { return bursts() == 1; }, 600));
  EXPECT_NEAR(seconds() - pressed, 4.47f, 0.1f);
  // The run stops on the frame of the burst, so the new balloon is seen at 0 although the finger
  // is still down.
  EXPECT_EQ(b->valorePalloncino, 0.0f);
  EXPECT_EQ(b->balloonWeight(), 0.0f);
  EXPECT_EQ(b->pallonciniScoppiati, 1);
  EXPECT_EQ(b->scrittaPunti->text, "1");
  EXPECT_EQ(eng::service<AudioController>()->effectsPlayed - sounds, 2) << "the bang";
  EXPECT_EQ(eng::service<VibrationController>()->pulses() - pulses, 2);
  ASSERT_GT(b->particelle->particleCount(), 0);
  // Compared with the copy taken before the burst, since b->colore may by now be the next
  // balloon's.
  EXPECT_EQ(b->particelle->startColor.a, burstColour) << "confetti of the balloon that burst";
  EXPECT_EQ(b->vecchioColore, b->colore);
  lift();
  EXPECT_FALSE(b->pompaGiu);
}

TEST_F(BalloonsTest, AShortPressOnlyStrokesAndAReleasedBalloonShrinksAtTwoUnitsASecond) {
  play();
  const int sounds = eng::service<AudioController>()->effectsPlayed;
  script("tap-object Pump");
  EXPECT_EQ(figures()["pumps"], 1);
  EXPECT_EQ(eng::service<AudioController>()->effectsPlayed - sounds, 1);
  EXPECT_EQ(b->valorePalloncino, 0.0f) << "held under 0.1 s";

  hold();
  app->runFor(2.0);
  lift();
  const float v0 = b->valorePalloncino;
  // Two seconds of holding give about 5 (4 - 0.01) = 20 units, so a second of shrinking cannot
  // reach 0 and cut the measured loss short.
  ASSERT_GT(v0, 15.0f);
  app->runFor(1.0);
  EXPECT_NEAR(v0 - b->valorePalloncino, 2.0f, 0.1f);
  app->runFor(0.6);
  EXPECT_GT(b->TayCam->localPosition().y, Balloons::kHandleUp - 0.01f) << "the handle came back up";
  EXPECT_EQ(bursts(), 0);
}

TEST_F(BalloonsTest, APlungerAtTheBottomStopsInflatingWhileStillHeld) {
  play();
  hold();
  ASSERT_TRUE(app->runUntil([&] { return b->valorePompa >= 100.0f; }, 60 * 11));
  app->step(2);
  // The balloon may have burst during this long hold, so its size and the burst count are read
  // here and not assumed.
  const float v0 = b->valorePalloncino;
  const int burst = bursts();
  app->runFor(1.0);
  EXPECT_TRUE(b->pompaGiu);
  EXPECT_FALSE(b->isPumping);
  EXPECT_LE(b->valorePalloncino, v0);
  // Shrinking ends at 0: a balloon of 1.5 units loses 1.5 in the second, a larger one loses 2.
  EXPECT_NEAR(v0 - b->valorePalloncino, std::min(v0, 2.0f), 0.1f);
  EXPECT_EQ(bursts(), burst);
  lift();
}

TEST_F(BalloonsTest, EachBurstCountsOneQuotaActionAndThePopupFreezesThePump) {
  play(2, 3);
  hold();
  ASSERT_TRUE(app->runUntil([&] { return bursts() == 1; }, 600));
  EXPECT_EQ(hub()->countIntQuota, 1);
  EXPECT_FALSE(popupShown());
  // The finger has not been lifted since the first burst, so one long hold spends both quota
  // actions.
  ASSERT_TRUE(app->runUntil([&] { return bursts() == 2; }, 600));
  EXPECT_EQ(hub()->countIntQuota, 2);
  ASSERT_TRUE(popupShown());
  ASSERT_TRUE(hub()->isGamePause);

  // Under the popup the balloon neither swells nor shrinks, and a new press does not pump.
  app->step(10);
  // Read under the popup and compared exactly a second later: even the usual loss of 2 units a
  // second must stand still.
  const float v0 = b->valorePalloncino;
  app->runFor(1.0);
  EXPECT_EQ(b->valorePalloncino, v0);
  lift();
  EXPECT_FALSE(b->pompaGiu) << "a finger lifted under the popup lets the pump go";
  // The card covers the pump, so the press comes straight to the handler.
  const auto pumps = figures()["pumps"];
  b->ToccaPompa();
  app->step(1);
  EXPECT_EQ(figures()["pumps"], pumps);
  EXPECT_FALSE(b->pompaGiu);

  ASSERT_TRUE(press("BtnContinue"));
  ASSERT_TRUE(watchVideo());
  EXPECT_FALSE(popupShown());
  EXPECT_FALSE(hub()->isGamePause);
  // The count starts again from 0 instead of going on from 2, so the bursts before the video no
  // longer weigh on the quota.
  EXPECT_EQ(hub()->countIntQuota, 0);
}

TEST_F(BalloonsTest, ColoursComeFromAllButTheLastAndAOneColourListStillColours) {
  play();
  const eng::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  struct Case {
    std::vector<eng::Color> colori;
    std::vector<eng::Color> allowed;
  };
  // The last colour of a list is left out, unless it is the only one: then leaving it out would
  // leave nothing to pick.
  const Case cases[] = {{{red, green}, {red}}, {{blue}, {blue}}, {{red, green, blue}, {red, green}}};
  for (const Case& c : cases) {
    b->colori = c.colori;
    bool sawEach[3] = {false, false, false};
    // If two colours are picked evenly, 60 draws miss one of them with a chance of 1 in 2^59, so
    // sawEach can be demanded in full. A colour outside the allowed ones fails at its first draw.
    for (int i = 0; i < 60; ++i) {
      b->Colora();
      bool ok = false;
      for (std::size_t k = 0; k < c.allowed.size(); ++k)
        if (b->colore == c.allowed[k]) ok = sawEach[k] = true;
      ASSERT_TRUE(ok) << c.colori.size() << " colours";
      EXPECT_EQ(b->meshPalloncino->sharedMaterial()->color, b->colore) << "shown on the balloon";
    }
    for (std::size_t k = 0; k < c.allowed.size(); ++k) EXPECT_TRUE(sawEach[k]) << c.colori.size() << " colours";
  }
}

TEST_F(BalloonsTest, ASceneInflationStepThatBurstsLeavesTheNewBalloonEmpty) {
  play();
  // One such step goes far past the full size of 100. The surplus must be dropped with the burst,
  // or the new balloon would start above 100 and burst again in the frames that follow.
  b->GonfiaPalloncino();  // the plunger at rest: 100 x 10 at once
  EXPECT_EQ(bursts(), 1);
  EXPECT_EQ(b->valorePalloncino, 0.0f);
  app->runFor(0.5);
  EXPECT_EQ(bursts(), 1) << "no second burst from a refilled balloon";
}

}  // namespace
}  // namespace calmora
