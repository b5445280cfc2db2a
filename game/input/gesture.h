#pragma once
// The two-finger gesture of a TouchableV2: finger distance, midpoint and turn, with pinch, pan
// and rotate recognised from them.
#include "engine/core/math/vec3.h"
#include "game/input/eventi_tocco.h"

#include <memory>

namespace calmora {

class TouchableV2;
struct ToccoV2;

struct Gesture {
  // Runs the start step and raises the begin event.
  Gesture(TouchableV2* manager, std::shared_ptr<ToccoV2> tocco_1, std::shared_ptr<ToccoV2> tocco_2);

  TouchableV2* manager;
  std::shared_ptr<ToccoV2> tocco_1;
  std::shared_ptr<ToccoV2> tocco_2;
  float tempoGesture = 0;
  double tempoInizioGesture = 0;
  double tempoFineGesture = 0;
  eng::Vec3 posizioneMediaInizialeScreen;
  eng::Vec3 posizioneMediaInizialeWorld;
  eng::Vec3 posizioneMediaScreen;
  eng::Vec3 posizioneMediaWorld;
  eng::Vec3 deltaPosizioneScreen;
  eng::Vec3 deltaPosizioneWorld;
  float distanzaTocchiInizialeScreen = 0;
  float distanzaTocchiScreen = 0;
  float deltaDistanzaTocchiScreen = 0;
  float distanzaTocchiInizialeWorld = 0;
  float distanzaTocchiWorld = 0;
  float deltaDistanzaTocchiWorld = 0;
  float rotazioneIniziale = 0;  // degrees
  float rotazione = 0;
  float deltaRotazione = 0;
  bool hasPinched = false;
  bool hasPanned = false;
  bool hasRotated = false;

  // Signed angle (degrees, -180..180) from the finger-to-finger line to the camera's up.
  float GetRotation() const;
  // Every frame while active, after the fingers' steps.
  void Aggiorna();
  void Distruggi();

  void OnGestureBegin();
  void OnGestureKeep();
  void OnPinchBegin();
  void OnPinchChanged();
  void OnPanBegin();
  void OnPanChanged();
  void OnRotateBegin();
  void OnRotateChanged();
  void OnGestureEnd();

 private:
  // Gesture events run only when the scene wired at least one handler.
  void raise(EventoGesture& e, const char* name);
  void pinch();
  void pan();
  void rotate();
};

}  // namespace calmora
