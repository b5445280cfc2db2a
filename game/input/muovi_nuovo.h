#pragma once
// Moves an object between two points along an animation curve of time, looping by the curve's
// own wrap, and reports each completed cycle.
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace calmora {

class MuoviNuovo : public eng::Component {
  ENG_COMPONENT(MuoviNuovo)
 public:
  MuoviNuovo();

  eng::Vec3 vettoreMovimento;
  float velocita = 0;  // cycles per second of the curve's time
  bool timeIndipendent = true;
  eng::AnimationCurve curva;  // a new one goes 0 to 1 and back, forever
  bool aggiornaPosizioni = false;
  eng::Ref<eng::Transform> posizioneFinale;
  eng::Ref<eng::Transform> posizioneInizialeTrans;
  eng::Event<> callbackAnimazione;

  float tempo = 0;
  eng::Transform* trans = nullptr;
  eng::Vec3 posizioneIniziale;
  eng::Vec3 posizioneFinaleVettore;
  float t = 0;
  float tempoPausa = 0;  // not used
  float currentKeyframe = 0;
  float oldKeyframe = 0;

  void start() override;
  void update() override;

 private:
  void leggiPosizioni();
};

}  // namespace calmora
