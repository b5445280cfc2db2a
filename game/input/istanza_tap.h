#pragma once
// A short-lived marker left by a tap, so that a second tap nearby (by any finger) is a double.
#include "engine/core/math/vec2.h"

namespace calmora {

class TouchableV2;

struct IstanzaTap {
  IstanzaTap(TouchableV2* manager, eng::Vec2 posizione) : scriptManager(manager), posizioneScreen(posizione) {}

  TouchableV2* scriptManager;
  eng::Vec2 posizioneScreen;  // viewport
  float tempoVita = 0;        // seconds alive

  // One frame of life; true once the marker has outlived the double-tap time.
  bool Aggiorna(float deltaTime, float sogliaTempoDoubleTap) {
    tempoVita += deltaTime;
    return tempoVita > sogliaTempoDoubleTap;
  }
};

}  // namespace calmora
