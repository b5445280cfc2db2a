#include "game/toys/calm/bounce_logo/dvd.h"

#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <cmath>

namespace calmora {

void Dvd::start() {
  if (!cam) cam = eng::Camera::main();
  if (!body) body = getComponent<eng::Rigidbody2D>();
  if (!image) image = getComponent<eng::SpriteRenderer>();
  index = 0;
  paint();
  if (auto* b = body.get()) b->addForce({force * 100, force * 100});
}

eng::Color Dvd::color() const {
  if (colors.empty()) return eng::Color::white();
  return colors[static_cast<size_t>(index) % colors.size()];
}

void Dvd::paint() {
  if (auto* r = image.get()) r->color = color();
  if (play) play->figures().set("colour", index);
}

void Dvd::update() {
  eng::Rigidbody2D* b = body.get();
  if (!b || !play) return;
  // The physics world runs on under a popup: hold the logo still and give its speed back after.
  if (play->paused() != frozen_) {
    frozen_ = !frozen_;
    if (frozen_) {
      held_ = b->velocity();
      b->setVelocity({});
    } else {
      b->setVelocity(held_);
    }
  }
  if (frozen_) return;
  // The contact solver loses or gains a little at each bounce; the logo never slows nor speeds.
  const eng::Vec2 v = b->velocity();
  const float m = v.length();
  if (speed_ == 0) speed_ = m;
  else if (m > 1e-4f && std::abs(m - speed_) > 0.01f * speed_) b->setVelocity(v * (speed_ / m));
}

void Dvd::onCollisionEnter2D(const eng::Collision2D&) {
  if (!play) return;
  const int step = colors.empty() ? 0 : index % static_cast<int>(colors.size());
  const float semis = notes.empty() ? 0.0f : static_cast<float>(notes[static_cast<size_t>(step) % notes.size()]);
  if (sound) play->sfx(sound, {.pitch = std::pow(2.0f, semis / 12)});
  index = colors.empty() ? 0 : (index + 1) % static_cast<int>(colors.size());
  paint();
  play->relax();
  play->figures().add("bounces");
}

}  // namespace calmora
