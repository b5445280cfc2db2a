/*
 * Pushes the balls listed in palle with tilt and shake forces. Init has to run first, since it
 * fills palleRigid, which both forces walk, and primes the shake filter. Shakes are tested once
 * per frame and answered with an impulse and a buzz, while tilt is applied in the physics step;
 * both wait while the hub is paused.
 */
#include "game/input/input_acceleration.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/components/sprite_renderer.h"
#include "game/audio/vibration_controller.h"
#include "game/services/hub_bridge.h"

namespace calmora {

using eng::Vec2;
using eng::Vec3;

void InputAcceleration::Init(bool isReColor) {
  palleRigid.clear();
  palleTrans.clear();
  for (auto& p : palle) {
    eng::GameObject* o = p.get();
    // An empty entry is kept for a missing ball, so indexes here and in palleTrans still match
    // palle.
    palleRigid.emplace_back(o ? o->getComponent<eng::Rigidbody2D>() : nullptr);
    palleTrans.emplace_back(o ? &o->transform() : nullptr);
  }
  setupShakeFilter();
  if (isRandomColor && !colorRandoms.empty()) {
    eng::Color c = colorRandoms[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(colorRandoms.size())))];
    if (isReColor)
      for (auto& p : palle)
        if (p && p->compareTag("RandomColor"))
          if (auto* sr = p->getComponent<eng::SpriteRenderer>()) sr->color = c;
  }
}

void InputAcceleration::update() {
  if (eng::service<HubBridge>()->paused()) return;
  if (detectShake()) Scuoti();
}

void InputAcceleration::Scuoti() {
  auto& rnd = eng::Random::global();
  for (auto& rb : palleRigid) {
    if (!rb) continue;
    float x = rnd.range(-1.0f, 1.0f);
    float y = rnd.range(-1.0f, 1.0f);
    // Normalizing leaves only the direction random; the strength comes from potenzaShake.
    rb->addForce(Vec2{x, y}.normalized() * potenzaShake, eng::ForceMode2D::Impulse);
  }
  if (auto* v = eng::service<VibrationController>()) v->Vibrate();
}

void InputAcceleration::physicsUpdate() {
  if (eng::service<HubBridge>()->paused()) return;
  Vec3 a = eng::Input::acceleration();
  if (eng::exactlyEqual(a, Vec3{})) return;  // no sensor
  InputMio(a);
}

void InputAcceleration::InputMio(Vec3 accelerazione) {
  // Dead zone for a phone held nearly flat: (0.1, 0.1) has length 0.14, so no force is added and
  // inclinazione keeps its last value. The y reading counts here even with xAxisOnly.
  if (Vec2{accelerazione.x, accelerazione.y}.length() < 0.2f) return;
  inclinazione = {accelerazione.x * potenzaInclinazione, xAxisOnly ? 0 : accelerazione.y * potenzaInclinazione, 0};
  for (auto& rb : palleRigid)
    if (rb) rb->addForce({inclinazione.x, inclinazione.y});
  SvegliaPalle();
}

void InputAcceleration::SvegliaPalle() {
  for (auto& rb : palleRigid)
    if (rb && rb->isSleeping()) rb->wakeUp();
}

}  // namespace calmora
