/*
 * Starts one endless routine that waits, advances the index and swaps the renderer's sprite.
 */
#include "game/input/sprite_sheet.h"

namespace calmora {

void SpriteSheet::start() {
  spriteRenderer = getComponent<eng::SpriteRenderer>();
  startRoutine(anima());
}

eng::Routine SpriteSheet::anima() {
  for (;;) {
    co_await eng::seconds(velocita);
    if (sprites.empty()) continue;
    // With three sprites the index runs 0, 1, 2, 0, so the first swap shows sprite 1.
    index = index + 1 >= static_cast<int>(sprites.size()) ? 0 : index + 1;
    if (eng::SpriteRenderer* sr = spriteRenderer.get()) sr->sprite = sprites[static_cast<size_t>(index)];
  }
}

}  // namespace calmora
