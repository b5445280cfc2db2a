/*
 * Joins two signals of one bounce: the collision callback only stores where the wall was touched,
 * and update, on seeing the logo's index change, starts the flare and emits sparks at that point.
 * The halo and tail then take the logo's current colour on each update.
 */
#include "game/toys/calm/bounce_logo/logo_glow.h"

#include "engine/time/time_state.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/toys/calm/bounce_logo/dvd.h"

#include <algorithm>

namespace calmora {

void LogoGlow::onCollisionEnter2D(const eng::Collision2D& c) {
  if (c.contacts.empty()) return;
  contact_ = c.contacts.front().point;
  touched_ = true;
}

void LogoGlow::tint(eng::Color c) {
  if (auto* h = halo.get()) h->color = {c.r, c.g, c.b, haloAlpha * (1 + 0.9f * flare_)};
  if (auto* t = trail.get()) t->color = {c.r, c.g, c.b, 0.5f};
}

void LogoGlow::update() {
  const Dvd* d = logo.get();
  if (!d) return;
  const eng::Color c = d->color();
  // Read after the logo has turned: the colour it turns to is the sparks' colour.
  if (d->index != shownIndex_) {
    // -1 means no colour has been shown yet, so the first one appears without a flare.
    const bool bounced = shownIndex_ >= 0;
    shownIndex_ = d->index;
    if (bounced) {
      flare_ = 1;
      if (auto* s = sparks.get(); s && touched_) {
        s->transform().setPosition({contact_.x, contact_.y, -0.05f});
        s->startColor = eng::ColorRange(c, eng::Color{1, 1, 1, 1});
        s->emit(sparksPerBounce);
      }
    }
    touched_ = false;
  }
  if (flare_ > 0) flare_ = std::max(0.0f, flare_ - eng::Time::deltaTime() / flareSeconds);
  // Ease out: quick to flare, slow to settle.
  const float f = flare_ * flare_;
  if (auto* h = halo.get()) {
    // Halfway through a flare f is 0.25, so the width is 3.4 x 1.0875, about 3.7.
    const float s = haloScale * (1 + 0.35f * f);
    h->transform().setLocalScale({s, s * 0.62f, 1});
  }
  tint(c);
}

}  // namespace calmora
