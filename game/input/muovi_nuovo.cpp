/*
 * Maps time through the curve to a fraction t and places the object that far between two points.
 * start reads both points once, and update may refresh them.
 */
#include "game/input/muovi_nuovo.h"

#include "engine/time/time_state.h"

#include <cmath>

namespace calmora {

MuoviNuovo::MuoviNuovo() : curva(eng::AnimationCurve::linear(0, 0, 1, 1)) {
  curva.preWrap = eng::WrapMode::PingPong;
  curva.postWrap = eng::WrapMode::PingPong;
}

void MuoviNuovo::start() {
  trans = &transform();
  leggiPosizioni();
}

void MuoviNuovo::leggiPosizioni() {
  posizioneIniziale = posizioneInizialeTrans ? posizioneInizialeTrans->position() : trans->position();
  // Without an end transform, the end is the start plus vettoreMovimento.
  posizioneFinaleVettore = posizioneFinale ? posizioneFinale->position() : posizioneIniziale + vettoreMovimento;
}

void MuoviNuovo::update() {
  tempo = static_cast<float>(timeIndipendent ? eng::Time::unscaledTime() : eng::Time::time());
  t = curva.evaluate(velocita * tempo);
  if (callbackAnimazione.wiredCount() > 0) {
    // The cycle position wraps once per cycle: down when running forward, up when backward.
    float k = std::fmod(tempo * velocita, 1.0f);
    currentKeyframe = k;
    // With velocita 0.5, going from 1.98 s to 2.02 s takes k from 0.99 to 0.01, which fires.
    // Backwards, fmod gives negative values, so k jumps up from -0.99 to -0.01.
    if ((k < oldKeyframe && velocita > 0) || (k > oldKeyframe && velocita < 0)) callbackAnimazione.invoke();
    oldKeyframe = k;
  }
  if (aggiornaPosizioni) {
    if (posizioneInizialeTrans) posizioneIniziale = posizioneInizialeTrans->position();
    if (posizioneFinale) posizioneFinaleVettore = posizioneFinale->position();
  }
  trans->setPosition(posizioneIniziale + (posizioneFinaleVettore - posizioneIniziale) * t);
}

}  // namespace calmora
