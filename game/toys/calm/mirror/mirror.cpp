/*
 * Advances two angles on each unpaused frame and writes them, with the wedge count, to the
 * kaleidoscope material. start hands that material to the camera's effect, and until then apply
 * returns early. A finger coming down changes the wedge count before the same frame's apply, so
 * the new pattern shows at once.
 */
#include "game/toys/calm/mirror/mirror.h"

#include "engine/render/components/post_effect.h"
#include "engine/render/kaleidoscope_effect.h"
#include "engine/render/material.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"

#include <algorithm>

namespace calmora {
namespace {

constexpr float kDegToRad = 0.017453293f;

}  // namespace

void Mirror::start() {
  _material = eng::kaleidoscopeMaterial();
  if (auto* e = effect.get()) e->setMaterial(_material);
  apply();
}

void Mirror::update() {
  if (play->paused()) return;
  for (const ToyFinger& f : play->fingers())
    if (f.began) NextPattern();
  const float dt = eng::Time::deltaTime();
  _roll += dt * velocitaRoll;
  _offset += dt * velocitaOffset;
  // At 14 degrees per second a full turn takes about 26 seconds.
  if (_roll > 360) {
    _roll = 0;
    play->figures().add("turns");
  }
  if (_offset > 360) _offset = 0;
  apply();
}

void Mirror::NextPattern() {
  _repeat = _repeat >= 12 ? 6 : _repeat + 2;
  play->figures().add("patterns");
  play->relax(1, true, 0.2f);
}

void Mirror::apply() {
  eng::Material* m = _material.get();
  if (!m) return;
  // The angle of one wedge in radians: 6 wedges give 6.2831853 / 6 = 1.047, or 60 degrees. The max
  // keeps a count of 0 from dividing by zero.
  m->setFloat("_Divisor", 6.2831853f / static_cast<float>(std::max(1, _repeat)));
  m->setFloat("_Offset", _offset * kDegToRad);
  m->setFloat("_Roll", _roll * kDegToRad);
  if (_symmetry)
    m->enableKeyword("SYMMETRY_ON");
  else
    m->disableKeyword("SYMMETRY_ON");
}

}  // namespace calmora
