/*
 * Runs the tablet from splash to removal on one flag, `fizzing_`. Touching the water records the
 * starting colour and the sound's length, and update() then computes the shrink and the tint from
 * elapsed time against those stored starts, so neither drifts with the frame rate.
 */
#include "game/toys/calm/fizz_tablet/c_sui.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/calm/fizz_tablet/spwan_c.h"

#include <algorithm>

namespace calmora {

void CSui::start() {
  if (auto* b = bubbles.get()) b->stop();
  // With no separate picture, the tablet's own transform is what shrinks.
  if (!picture) picture = &transform();
  scale_ = picture->localScale();
}

void CSui::onTriggerEnter2D(eng::Collider2D& other) {
  // Only the first touch of the water starts the fizz.
  if (fizzing_ || !other.gameObject().compareTag("Water")) return;
  fizzing_ = true;
  time_ = relaxTimer_ = 0;
  if (play && sound) play->sfx(sound);
  // Without a sound the length is 0, so the fizz runs its course but raises no relax.
  soundLength_ = sound ? static_cast<float>(sound->lengthSeconds()) : 0;
  if (auto* body = getComponent<eng::Rigidbody2D>()) {
    body->setGravityScale(0.01f);
    body->setMass(0.5f);
    body->setLinearDrag(waterDrag);
  }
  if (auto* b = bubbles.get()) b->play();
  if (SpwanC* glass = spwanC.get())
    waterFrom_ = glass->waterColor();
  if (play) play->figures().add("fizzes");
}

void CSui::update() {
  if (!fizzing_ || !play || play->paused()) return;
  const float dt = eng::Time::deltaTime();
  time_ += dt;
  // Once a second while the fizz sounds.
  if (time_ <= soundLength_) {
    relaxTimer_ += dt;
    if (relaxTimer_ >= 1) {
      // Taking off 1 rather than resetting keeps the remainder: 1.02 leaves 0.02 for the next
      // second.
      relaxTimer_ -= 1;
      play->relax();
    }
  }
  // At 5 seconds k is 0.25: the picture is at 75% size and the water a quarter of the way to the
  // tablet's colour.
  const float k = std::min(time_ / kFizzSeconds, 1.0f);
  if (eng::Transform* p = picture.get()) p->setLocalScale(scale_ * (1 - k));
  SpwanC* glass = spwanC.get();
  if (glass) glass->setWaterColor(eng::lerp(waterFrom_, color, k));
  if (time_ < kFizzSeconds) return;
  fizzing_ = false;
  if (glass) glass->TabletDone();
  world().destroy(gameObject());
}

}  // namespace calmora
