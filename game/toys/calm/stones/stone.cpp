/*
 * Passes a stone's touches on to its MeditationStone, if there is one; once a drag has begun,
 * further Drag calls do nothing and Hold does the moving.
 */
#include "game/toys/calm/stones/stone.h"

#include "game/toys/calm/stones/meditation_stone.h"

namespace calmora {

void Stone::Press(const ToyFinger&) {
  if (auto* m = meditationStone.get()) m->PrendiPietra(*this);
}

void Stone::Drag(const ToyFinger& f) {
  if (auto* m = meditationStone.get())
    if (!m->dragInit) m->OnBeginDrag(f);
}

void Stone::Hold(const ToyFinger& f) {
  if (auto* m = meditationStone.get()) m->OnKeep(f);
}

void Stone::Release(const ToyFinger&) {
  if (auto* m = meditationStone.get()) m->LasciaPietra();
}

}  // namespace calmora
