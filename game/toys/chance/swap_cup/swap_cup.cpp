/*
 * Runs the shell game as a loop between animation clips and taps. SwapCups plays the current
 * level's clip, whose events come back here to close the cups, sound the swaps and finally open
 * the cups to a tap. A tap on "Cup2" moves index on and shows the next button, another cup shows
 * the retry button, and pressing either button runs SwapCups again. The operation names registered
 * here have to match the event names in the clips.
 */
#include "game/toys/chance/swap_cup/swap_cup.h"

#include "engine/anim/animation_bindings.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <cstdio>

namespace calmora {
namespace {

void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void SwapCup::registerOperations() {
  // The static makes the registration run once, however many times the scene is built.
  static const bool once = [] {
    eng::anim::registerOperation<SwapCup>("DisableCol", &SwapCup::DisableCol);
    eng::anim::registerOperation<SwapCup>("SoundSwap", &SwapCup::SoundSwap);
    eng::anim::registerOperation<SwapCup>("EnableCol", &SwapCup::EnableCol);
    return true;
  }();
  (void)once;
}

void SwapCup::start() {
  anim = gameObject().getComponent<eng::Animator>();
  index = 0;
  setCollidersEnabled(false);
  SwapCups();
}

void SwapCup::update() {
  // A popup holds the shuffle where it is; its events wait with it.
  if (eng::Animator* a = anim.get()) a->speed = play && play->paused() ? 0.0f : 1.0f;
}

void SwapCup::SwapCups() {
  std::snprintf(levelText_, sizeof levelText_, "Level: %d", index + 1);
  if (eng::TextMesh* t = level.get()) t->text = levelText_;
  // A tap switches cups off, so they come back before the next shuffle plays.
  for (auto& c : cups)
    if (OpenCup* cup = c.get()) cup->gameObject().setActive(true);
  if (index >= 0 && index < static_cast<int>(swapCup.size()) && swapCup[static_cast<std::size_t>(index)])
    if (eng::Animator* a = anim.get()) a->play(swapCup[static_cast<std::size_t>(index)]->name, true);
  if (play) play->figures().set("level", index + 1);
}

void SwapCup::DisableCol() {
  show(buttonRs, false);
  show(buttonNextLv, false);
  setCollidersEnabled(false);
}

void SwapCup::SoundSwap() {
  if (!play) return;
  play->sfx(sound, {.volume = 0.8f});
  play->figures().add("swaps");
}

void SwapCup::EnableCol() { setCollidersEnabled(true); }

void SwapCup::PressButton(const ToyFinger&) {
  if (play && play->paused()) return;
  SwapCups();
}

void SwapCup::setCollidersEnabled(bool on) {
  // The colliders stay in the physics world (taking one out and back rebuilds its body); a cup
  // that is not open to a choice ignores the finger instead.
  for (auto& c : cups)
    if (OpenCup* cup = c.get()) cup->choosable = on;
}

void OpenCup::Tap(const ToyFinger&) {
  SwapCup* game = swapCup.get();
  if (!game || !choosable || (play && play->paused())) return;
  gameObject().setActive(false);
  if (play) play->sfx(sound, {.randomPitch = 0.05f});
  // The ball's curves copy those of "Cup2", so the name alone decides the result.
  if (gameObject().name() == "Cup2") {
    show(buttonNextLv, true);
    // Wraps after the last level: index 3 goes to 4, and 4 goes back to 0.
    game->index = game->index + 1 > SwapCup::kLevels - 1 ? 0 : game->index + 1;
    game->setCollidersEnabled(false);
    if (play) play->figures().add("found");
  } else {
    if (FindballController* f = findballController.get())
      if (eng::GameObject* root = f->cuproot.get()) {
        root->setActive(false);
        root->setActive(true);
      }
    // The scene puts "Cup2" third in the list, so a miss uncovers the ball as well.
    if (OpenCup* third = game->cups[2].get()) third->gameObject().setActive(false);
    show(buttonRs, true);
    if (play) play->figures().add("missed");
  }
}

}  // namespace calmora
