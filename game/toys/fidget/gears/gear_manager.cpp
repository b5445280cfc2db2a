#include "game/toys/fidget/gears/gear_manager.h"

#include "engine/core/math/vec3.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>
#include <cmath>

namespace calmora {

namespace {
constexpr float kWarmUp = 0.1f;  // the first moments after start never click
constexpr float kTimerCap = 10;
}  // namespace

void GearManager::start() {
  index = 0;
  showSet(0);
}

void GearManager::showSet(int i) {
  for (size_t k = 0; k < types.size(); ++k)
    if (eng::GameObject* t = types[k].get()) t->setActive(static_cast<int>(k) == i);
  eng::GameObject* set = i < static_cast<int>(types.size()) ? types[static_cast<size_t>(i)].get() : nullptr;
  if (!set) return;
  // The set's children, in order, become the gears the crank drives: as many as there are
  // gears and ratios, and no gear of the previous set stays behind.
  eng::Transform& t = set->transform();
  const std::vector<float>* r = i < static_cast<int>(ratios.size()) ? &ratios[static_cast<size_t>(i)] : nullptr;
  const size_t n = std::min(static_cast<size_t>(t.childCount()), r ? r->size() : 0);
  ingranaggi.clear();
  damping.clear();
  for (size_t k = 0; k < n; ++k) {
    ingranaggi.emplace_back(t.child(static_cast<int>(k)));
    damping.push_back((*r)[k]);
  }
}

void GearManager::ButtonNext() {
  if (types.empty()) return;
  index = (index + 1) % static_cast<int>(types.size());
  showSet(index);
  if (play) {
    if (suonoCambio) play->sfx(suonoCambio, {.volume = 0.8f, .randomPitch = 0.05f});
    play->figures().set("gearSet", index);
  }
}

void GearManager::PressNext(const ToyFinger&) {
  if (play && play->paused()) return;
  ButtonNext();
}

void GearManager::update() {
  if (!play || play->paused()) return;
  const float dt = eng::Time::deltaTime();
  if (timer < kTimerCap) timer += dt;
  eng::Transform* handle = manovella.get();
  eng::Transform* pivot = pernoManovella.get();
  if (!handle || !pivot) return;
  const eng::Vec3 d = handle->position() - pivot->position();
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Degrees from the top, growing clockwise as the crank is turned.
  float a = 0;
  if (len > 0) a = std::acos(std::clamp(d.y / len, -1.0f, 1.0f)) * 57.29578f;
  if (d.x < 0) a = 360 - a;  // the cross of up and v has a positive Z
  angolo = a;
  // Not wrapped on purpose: crossing the top in one frame counts nearly a whole turn.
  angoliSomma += std::abs(angolo - oldAngolo);
  if (timer < kWarmUp) angoliSomma = 0;
  if (angoliSomma > sogliaSuono) {
    if (!suono.empty()) {
      play->sfx(suono[nextSound_], {.randomPitch = 0.1f});
      nextSound_ = (nextSound_ + 1) % suono.size();
    }
    play->buzz();
    play->relax();
    play->figures().add("clicks");
    angoliSomma = 0;
  }
  oldAngolo = angolo;
  for (size_t i = 0; i < ingranaggi.size() && i < damping.size(); ++i)
    if (eng::Transform* g = ingranaggi[i].get()) {
      const eng::Vec3 e = g->localEulerAngles();
      g->setLocalEulerAngles({e.x, e.y, 360 - angolo * damping[i]});
    }
  if (eng::Rigidbody2D* rb = manovellaRigid.get()) velocitaManovella = rb->velocity().length();
}

}  // namespace calmora
