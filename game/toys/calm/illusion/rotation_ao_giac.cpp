/*
 * Turns one transform in its own space, the component's own unless another was set, and does
 * nothing while no hub pointer is set.
 */
#include "game/toys/calm/illusion/rotation_ao_giac.h"

#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"

namespace calmora {

void RotationAoGiac::start() {
  if (!trans) trans = &transform();
}

void RotationAoGiac::update() {
  if (!play || play->paused()) return;
  if (eng::Transform* t = trans.get()) t->rotate(eng::Vec3::forward(), velocita * eng::Time::deltaTime(), eng::Space::Self);
}

}  // namespace calmora
