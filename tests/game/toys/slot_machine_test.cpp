// The slot machine played through the headless game: taps on the cabinet where the camera shows
// it.
#include "engine/anim/animator.h"
#include "engine/audio/components/audio_source.h"
#include "engine/core/math/quat.h"
#include "engine/render/components/particle_system.h"
#include "game/app/play/toy_session.h"
#include "game/toys/chance/slot_machine/slot_machine.h"
#include "toy_fixture.h"

#include <cmath>

namespace calmora {
namespace {

// Taps the cabinet's marquee and follows a spin frame by frame through the machine's speed, its
// isWin flag, the session's voices and the toy's figures. isWin is false while the reels turn and
// true once they stop; the spin is counted and the jingle starts one frame later. play() must run
// before the other helpers, and its quota decides whether the continue popup interrupts the test.
class SlotMachineTest : public testing::ToyFixture {
 protected:
  void play(int quota = 1000) {
    start();
    // Replaces the popup data before the toy opens. With 1000 the popup stays out of the way of a
    // few spins; with 1 it comes after the first.
    rc()->popupContinueDatas = {{"SLOTMACHINE", quota, quota}};
    ASSERT_TRUE(open("SLOTMACHINE"));
    auto all = app->world().findObjectsOfType<SlotMachine>();
    ASSERT_EQ(all.size(), 1u);
    slot = all.front();
  }
  void tap() { tapObject(*find("Marquee")); }
  bool popupShown() {
    auto* o = app->world().find("PopUpContinueToyVideo");
    return o && o->activeInHierarchy();
  }
  int playing(const eng::audio::ClipPtr& clip) {
    int n = 0;
    // Entries of the voice list can be null, so they are tested before their clip is compared.
    for (auto& v : toy()->getComponent<ToySession>()->voices)
      if (v && v->clip == clip && v->isPlaying()) ++n;
    return n;
  }
  int confettiAlive() {
    int n = 0;
    for (auto& fx : slot->paperFxs) n += fx->particleCount();
    return n;
  }

  SlotMachine* slot = nullptr;
};

TEST_F(SlotMachineTest, ATapPullsTheLeverAndSpinsTheReels7260DegreesIn120FramesThenTheJingleFollowsAFrameLater) {
  play();
  // Taken before the tap, because the tap itself runs frames in which the reels already turn.
  const eng::Quat before = slot->machine->localRotation();
  tap();
  ASSERT_FALSE(slot->isWin);
  EXPECT_TRUE(slot->anim->isInState(SlotMachine::kPullState));
  EXPECT_EQ(playing(slot->soundTurn), 1);
  EXPECT_EQ(playing(slot->soundDrag), 1);

  tap();  // during the spin: nothing
  EXPECT_EQ(figures()["pulls"], 1);

  // The frames the spin has turned so far, each one degree slower than the last.
  int frames = static_cast<int>(SlotMachine::kStartSpeed - slot->speed);
  ASSERT_GT(frames, 0);
  // The limit of 400 ends the loop if the reels never stop, and the count check below then fails
  // instead of the test hanging.
  while (!slot->isWin && frames < 400) {
    app->step();
    ++frames;
  }
  EXPECT_EQ(frames, 120);
  // 120 + 119 + ... + 1 = 7260 degrees: a sixth of a turn past where the reels started.
  const eng::Quat expected = before * eng::Quat::euler({0, 0, 7260.0f - 20 * 360.0f});
  // A rotation does not show whole turns, so this sees just the 60 degrees left of 7260 after 20
  // turns; the frame count above covers the rest.
  EXPECT_LT(eng::angle(slot->machine->localRotation(), expected), 0.5f);
  EXPECT_EQ(playing(slot->soundDrag), 0) << "the ticking stops with the reels";
  EXPECT_EQ(figures()["spins"], 0);
  EXPECT_EQ(playing(slot->soundWin), 0);

  app->step();
  EXPECT_EQ(figures()["spins"], 1);
  EXPECT_EQ(playing(slot->soundWin), 1);
  EXPECT_EQ(playing(slot->soundPaperFx), 1);
  app->step(3);
  EXPECT_GT(confettiAlive(), 0);
  EXPECT_EQ(hub()->countIntQuota, 1);
  app->runFor(1.0);
  EXPECT_TRUE(slot->anim->isInState("Idle")) << "the lever is back";

  tap();  // the next spin
  EXPECT_EQ(figures()["pulls"], 2);
  EXPECT_FALSE(slot->isWin);
}

TEST_F(SlotMachineTest, TheContinuePopupAtTheEndOfASpinHoldsTheNextTapUntilItIsGone) {
  play(1);
  tap();
  ASSERT_TRUE(app->runUntil([&] { return figures()["spins"] == 1; }, 300));
  app->step(2);
  ASSERT_TRUE(popupShown());
  tap();
  EXPECT_EQ(figures()["pulls"], 1);
  EXPECT_TRUE(slot->isWin);
  // A spin started by the blocked tap would have set the speed again and cleared isWin.
  EXPECT_EQ(slot->speed, 0);
}

}  // namespace
}  // namespace calmora
