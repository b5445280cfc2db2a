/*
 * Keeps one fade flag and one timer per sample. Disattiva starts a timer, and update counts it
 * down, cancels it when the object's pose changes, then stores the pose for the next comparison.
 */
#include "game/input/motion_blur_sprite.h"

#include "engine/scene/world.h"
#include "engine/time/time_state.h"

#include <algorithm>

namespace calmora {

void MotionBlurSprite::start() {
  spriteRenderer = getComponent<eng::SpriteRenderer>();
  if (spriteRenderer) sprite = spriteRenderer->sprite;
  trans = &transform();
  // The container is created under the object's own parent, as a sibling, so it does not inherit
  // the object's movement.
  auto& container = world().createObject(gameObject().name() + " trail", trans->parent());
  spriteContainerObj = &container;
  spriteContainer = &container.transform();
  posizioneVecchia = trans->position();
  rotazioneVecchia = trans->rotation();
  scalaVecchia = trans->localScale();
  // A negative samples value becomes 0, which leaves both arrays empty and makes Disattiva ignore
  // every index.
  const auto n = static_cast<size_t>(std::max(samples, 0));
  isFading.assign(n, false);
  fadeTimers.assign(n, -1);
}

void MotionBlurSprite::update() {
  const float dt = eng::Time::deltaTime();
  for (size_t i = 0; i < fadeTimers.size(); ++i) {
    if (fadeTimers[i] < 0) continue;
    fadeTimers[i] -= dt;
    if (fadeTimers[i] < 0) isFading[i] = false;
  }
  // The comparison is exact, so even the smallest change counts as movement.
  bool moved = !eng::exactlyEqual(trans->position(), posizioneVecchia) ||
               !eng::exactlyEqual(trans->localScale(), scalaVecchia) || !(trans->rotation() == rotazioneVecchia);
  if (moved)
    for (size_t i = 0; i < isFading.size(); ++i)
      if (isFading[i]) fadeTimers[i] = -1;
  posizioneVecchia = trans->position();
  rotazioneVecchia = trans->rotation();
  scalaVecchia = trans->localScale();
}

void MotionBlurSprite::Disattiva(int i) {
  if (i < 0 || i >= static_cast<int>(isFading.size())) return;
  isFading[static_cast<size_t>(i)] = true;
  fadeTimers[static_cast<size_t>(i)] = tempoScia;
}

}  // namespace calmora
