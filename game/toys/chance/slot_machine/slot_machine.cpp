#include "game/toys/chance/slot_machine/slot_machine.h"

#include "engine/core/math/quat.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

namespace calmora {

void SlotMachine::start() { anim = gameObject().getComponent<eng::Animator>(); }

void SlotMachine::Tap(const ToyFinger&) {
  if (!play || play->paused() || !isWin) return;
  turn_ = play->sfx(soundTurn);
  speed = kStartSpeed;
  if (eng::Animator* a = anim.get()) a->play(kPullState, true);
  drag_ = play->sfx(soundDrag, {.volume = dragVolume});
  isWin = false;
  play->figures().add("pulls");
}

void SlotMachine::update() {
  if (!play) return;
  if (celebrateNextFrame_) {
    celebrateNextFrame_ = false;
    celebrate();
  }
  // The reels stand still under a popup, and go on where they were when it closes.
  if (speed <= 0 || play->paused()) return;
  if (eng::Transform* m = machine.get()) m->setLocalRotation(m->localRotation() * eng::Quat::euler({0, 0, speed}));
  speed -= 1;
  if (speed <= 0 && !isWin) {
    isWin = true;
    // The reels have stopped: so do their ticking and the lever's ratchet.
    play->stop(turn_);
    play->stop(drag_);
    celebrateNextFrame_ = true;
  }
}

void SlotMachine::celebrate() {
  play->sfx(soundWin);
  play->sfx(soundPaperFx);
  for (auto& fx : paperFxs)
    if (eng::ParticleSystem* p = fx.get()) p->play();
  play->figures().add("spins");
  play->countAction();
}

}  // namespace calmora
