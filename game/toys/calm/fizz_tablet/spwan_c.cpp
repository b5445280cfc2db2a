/*
 * Runs the glass through a repeating cycle: ready, tablet in, drink button shown, drinking,
 * refilled. Press() drops the tablet and turns the tap collider off, TabletDone() brings up the
 * button, DrinkWater() saves the starting poses, and update() eases from them until the drink ends
 * and InitC() starts the cycle over. The height marker is the single source for the water level:
 * the code moves the marker, and followMarker() copies its height to the sprite.
 */
#include "game/toys/calm/fizz_tablet/spwan_c.h"

#include "engine/core/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/calm/fizz_tablet/c_sui.h"

#include <algorithm>

namespace calmora {

void SpwanC::start() { InitC(); }

void SpwanC::InitC() {
  // Drinking lasts as long as its sound; with no clip the time is 0 and the drink completes on its
  // first update.
  timeDrink = drinkClip ? static_cast<float>(drinkClip->lengthSeconds()) : 0;
  if (auto* b = btnDrink.get()) b->setActive(false);
  isDrink = false;
  timeW = 0;
  setWaterColor(eng::Color::white());
  if (auto* w = water.get()) w->size = {kWaterWidth, waterY};
  if (auto* m = valueYWater.get()) m->transform().setLocalPosition({0, waterY, 0});
  if (auto* col = tapCollider.get()) col->setEnabled(true);
  if (auto* f = faceWater.get())
    if (auto* s = posStartFace.get()) {
      f->transform().setPosition(s->transform().position());
      f->transform().setLocalScale(s->transform().localScale());
    }
  if (auto* t = Tut.get()) t->setActive(true);
}

void SpwanC::Press(const ToyFinger&) {
  if (!play || play->paused()) return;
  eng::Collider* col = tapCollider.get();
  if ((col && !col->enabled()) || tablet_ || isDrink) return;
  eng::GameObject* tpl = c.get();
  if (!tpl) return;
  if (auto* t = Tut.get()) t->setActive(false);
  eng::GameObject& tab =
      world().instantiate(*tpl, transform().position(), transform().rotation() * eng::Quat::euler(0, 0, 180), &transform());
  tab.setActive(true);
  if (auto* s = tab.getComponent<CSui>()) s->spwanC = this;
  tablet_ = &tab;
  // The collider stays off after the tablet has gone, until InitC(), so a glass takes one tablet
  // per drink.
  if (col) col->setEnabled(false);
  play->figures().add("tablets");
}

void SpwanC::TabletDone() {
  tablet_.reset();
  if (auto* b = btnDrink.get()) b->setActive(true);
}

void SpwanC::DrinkWater() {
  if (!play || play->paused() || isDrink) return;
  if (auto* b = btnDrink.get(); b && !b->activeSelf()) return;
  if (drinkClip) play->sfx(drinkClip);
  isDrink = true;
  timeW = 0;
  timeCountRelax = 0;
  isRelax = true;
  if (auto* b = btnDrink.get()) b->setActive(false);
  // Start poses are saved once here because update() blends from them; blending from the current
  // pose would compound the easing.
  if (auto* f = faceWater.get()) {
    faceFrom_ = f->transform().position();
    faceFromScale_ = f->transform().localScale();
  }
  if (auto* m = valueYWater.get()) markerFrom_ = m->transform().localPosition().y;
}

void SpwanC::update() {
  if (play && !play->paused() && isDrink) {
    const float dt = eng::Time::deltaTime();
    timeW += dt;
    timeCountRelax += dt;
    if (isRelax && timeCountRelax >= timeRelax) {
      // Subtracting keeps the remainder, so the beat doesn't drift: at 1.02 s with a 1 s interval,
      // 0.02 s carries over.
      timeCountRelax -= timeRelax;
      play->relax();
    }
    const float k = timeDrink > 0 ? std::min(timeW / timeDrink, 1.0f) : 1.0f;
    // Smoothstep, slow at both ends: a quarter of the way through, k = 0.25 gives 0.156, so a
    // marker that began at 4.1 stands near 3.46.
    const float ease = k * k * (3 - 2 * k);
    if (auto* f = faceWater.get())
      if (auto* e = posEndFace.get()) {
        f->transform().setPosition(eng::lerp(faceFrom_, e->transform().position(), ease));
        f->transform().setLocalScale(eng::lerp(faceFromScale_, e->transform().localScale(), ease));
      }
    if (auto* m = valueYWater.get()) m->transform().setLocalPosition({0, markerFrom_ * (1 - ease), 0});
    if (k >= 1) {
      isRelax = false;
      play->countAction();
      play->figures().add("drinks");
      // InitC() clears isDrink, so a drink is counted once, and followMarker() below shows the
      // full glass in this same frame.
      InitC();
    }
  }
  followMarker();
}

void SpwanC::setWaterColor(eng::Color c) {
  // The stored colour starts at -1 in every channel, so the first white from InitC() differs from
  // it and is written.
  if (c == waterColor_) return;
  waterColor_ = c;
  if (auto* w = water.get()) w->propertyBlock().setColor("_Color", c);
}

void SpwanC::followMarker() {
  auto* w = water.get();
  auto* m = valueYWater.get();
  if (!w || !m) return;
  const float y = std::max(0.0f, m->transform().localPosition().y);
  if (w->size.y != y) w->size = {kWaterWidth, y};
}

}  // namespace calmora
