/*
 * Steps through a list of cards by the index i, with show() making the card at i active and the
 * others inactive. Next() handles a press: it clears the current card, then advances and counts
 * it.
 */
#include "game/toys/chance/scratch_card/lucky_scratch.h"

#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/chance/scratch_card/scratch_t.h"

namespace calmora {

void LuckyScratch::start() {
  for (auto& r : scratch)
    if (eng::GameObject* c = r.get())
      if (auto* card = c->getComponent<ScratchT>()) card->MakeStrokes();
  show();
}

void LuckyScratch::show() {
  for (std::size_t k = 0; k < scratch.size(); ++k)
    if (eng::GameObject* c = scratch[k].get()) c->setActive(static_cast<int>(k) == i);
}

void LuckyScratch::NextScratch() {
  if (scratch.empty()) return;
  // Wraps round: with four cards, index 3 gives (3 + 1) % 4 = 0.
  i = (i + 1) % static_cast<int>(scratch.size());
  show();
}

ScratchT* LuckyScratch::current() const {
  if (i < 0 || i >= static_cast<int>(scratch.size())) return nullptr;
  eng::GameObject* c = scratch[static_cast<std::size_t>(i)].get();
  return c ? c->getComponent<ScratchT>() : nullptr;
}

void LuckyScratch::Next() {
  if (play && play->paused()) return;
  // Must come before NextScratch(), which changes what current() returns.
  if (ScratchT* card = current()) card->NextScratch();
  NextScratch();
  if (play) play->figures().add("cards");
}

}  // namespace calmora
