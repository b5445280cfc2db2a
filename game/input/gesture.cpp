/*
 * Measures two fingers each frame and recognises pinch, pan and rotate from the change since the
 * gesture began. The constructor records the start values, Aggiorna refreshes the measures and
 * runs the recognisers, and Distruggi closes the gesture. Thresholds, camera, frame time and
 * events all come from the owning manager, which must outlive the gesture.
 */
#include "game/input/gesture.h"

#include "engine/time/time_state.h"
#include "game/input/tocco_v2.h"
#include "game/input/touchable_v2.h"

#include <cmath>

namespace calmora {

using eng::Vec3;

Gesture::Gesture(TouchableV2* owner, std::shared_ptr<ToccoV2> primo, std::shared_ptr<ToccoV2> secondo)
    : manager(owner), tocco_1(std::move(primo)), tocco_2(std::move(secondo)) {
  // Reads the fingers through the members, since the parameters have been moved from. Start and
  // current values are set equal, so the first update measures its deltas from here. The begin
  // event comes last, with everything filled in, but handlers run before the constructor's caller
  // has the object.
  tempoInizioGesture = eng::Time::unscaledTime();
  distanzaTocchiInizialeScreen = distanzaTocchiScreen = eng::distance(tocco_1->posizioneScreen, tocco_2->posizioneScreen);
  distanzaTocchiInizialeWorld = distanzaTocchiWorld = eng::distance(tocco_1->posizioneWorld, tocco_2->posizioneWorld);
  posizioneMediaInizialeScreen = posizioneMediaScreen = (tocco_1->posizioneScreen + tocco_2->posizioneScreen) * 0.5f;
  posizioneMediaInizialeWorld = posizioneMediaWorld = (tocco_1->posizioneWorld + tocco_2->posizioneWorld) * 0.5f;
  rotazioneIniziale = rotazione = GetRotation();
  OnGestureBegin();
}

// Projects nothing: the angle comes from world positions. Without a camera the world's up and back
// axes stand in. Fingers in line with up, the first above the second, give 0; a level line gives
// 90 either way.
float Gesture::GetRotation() const {
  Vec3 up = Vec3::up(), backward = Vec3::back();
  if (eng::Camera* cam = manager->telecamera.get()) {
    up = cam->transform().up();
    backward = -cam->transform().forward();
  }
  Vec3 line = (tocco_1->posizioneWorld - tocco_2->posizioneWorld).normalized();
  return eng::signedAngle(line, up, backward);
}

void Gesture::Aggiorna() {
  float screen = eng::distance(tocco_1->posizioneScreen, tocco_2->posizioneScreen);
  // Each delta is taken before the stored value is overwritten; swapped, it would be zero.
  deltaDistanzaTocchiScreen = screen - distanzaTocchiScreen;
  distanzaTocchiScreen = screen;
  float world = eng::distance(tocco_1->posizioneWorld, tocco_2->posizioneWorld);
  deltaDistanzaTocchiWorld = world - distanzaTocchiWorld;
  distanzaTocchiWorld = world;

  Vec3 mediaScreen = (tocco_1->posizioneScreen + tocco_2->posizioneScreen) * 0.5f;
  deltaPosizioneScreen = mediaScreen - posizioneMediaScreen;
  posizioneMediaScreen = mediaScreen;
  Vec3 mediaWorld = (tocco_1->posizioneWorld + tocco_2->posizioneWorld) * 0.5f;
  deltaPosizioneWorld = mediaWorld - posizioneMediaWorld;
  posizioneMediaWorld = mediaWorld;

  float r = GetRotation();
  deltaRotazione = r - rotazione;
  rotazione = r;
  tempoGesture += manager->deltaTime;
  OnGestureKeep();

  // In exclusive mode the first kind recognised shuts out the others, and nothing here clears its
  // flag while the gesture lives. The call order settles ties: if pinch and pan both pass their
  // thresholds in one frame, pinch wins.
  bool solo = manager->permettiSoloUnGestureAllaVolta;
  if (!solo || (!hasPanned && !hasRotated)) pinch();
  if (!solo || (!hasPinched && !hasRotated)) pan();
  if (!solo || (!hasPinched && !hasPanned)) rotate();
}

void Gesture::pinch() {
  if (hasPinched) {
    if (deltaDistanzaTocchiScreen != 0) OnPinchChanged();
  } else if (std::fabs(distanzaTocchiScreen - distanzaTocchiInizialeScreen) >= manager->sogliaDistanzaPinch) {
    hasPinched = true;
    OnPinchBegin();
  }
}

void Gesture::pan() {
  if (hasPanned) {
    // A pan needs the midpoint to travel while the finger distance stays near its start, which
    // tells two fingers moving together from one moving alone.
    if (!eng::exactlyEqual(deltaPosizioneScreen, Vec3{})) OnPanChanged();
  } else if (eng::distance(posizioneMediaScreen, posizioneMediaInizialeScreen) >= manager->sogliaDistanzaPan &&
             std::fabs(distanzaTocchiInizialeScreen - distanzaTocchiScreen) < manager->sogliaDistanzaTocchiPan) {
    hasPanned = true;
    OnPanBegin();
  }
}

void Gesture::rotate() {
  if (hasRotated) {
    if (deltaRotazione != 0) OnRotateChanged();
  } else if (std::fabs(rotazione - rotazioneIniziale) > manager->sogliaRotazione) {
    hasRotated = true;
    OnRotateBegin();
  }
}

void Gesture::Distruggi() {
  // Stamped before the event, so end handlers can read the duration.
  tempoFineGesture = eng::Time::unscaledTime();
  OnGestureEnd();
}

void Gesture::raise(EventoGesture& e, const char* name) {
  if (e.wiredCount() > 0) e.invoke(*this);
  manager->DebugPrint(name);
}

void Gesture::OnGestureBegin() { raise(manager->eventiGestures.onGestureBegin, "OnGestureBegin"); }
void Gesture::OnGestureKeep() { raise(manager->eventiGestures.onGestureKeep, "OnGestureKeep"); }
void Gesture::OnPinchBegin() { raise(manager->eventiGestures.onPinchBegin, "OnPinchBegin"); }
void Gesture::OnPinchChanged() { raise(manager->eventiGestures.onPinchChanged, "OnPinchChanged"); }
void Gesture::OnPanBegin() { raise(manager->eventiGestures.onPanBegin, "OnPanBegin"); }
void Gesture::OnPanChanged() { raise(manager->eventiGestures.onPanChanged, "OnPanChanged"); }
void Gesture::OnRotateBegin() { raise(manager->eventiGestures.onRotateBegin, "OnRotateBegin"); }
void Gesture::OnRotateChanged() { raise(manager->eventiGestures.onRotateChanged, "OnRotateChanged"); }
void Gesture::OnGestureEnd() { raise(manager->eventiGestures.onGestureEnd, "OnGestureEnd"); }

}  // namespace calmora
