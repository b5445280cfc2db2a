#pragma once
// One finger of a TouchableV2, from its press (or mouse button down) to its release.
#include "engine/core/math/vec3.h"
#include "game/input/eventi_tocco.h"

namespace eng {
class Transform;
}

namespace calmora {

class TouchableV2;
struct IstanzaTap;

struct ToccoV2 {
  // Runs the start step: the first hit test (which may raise enter) and the press.
  ToccoV2(int fingerId, TouchableV2* manager);

  int fingerId;  // or 0 / 2 for the left / right mouse button
  TouchableV2* manager;
  eng::Vec3 posizioneInizialeWorld;
  eng::Vec3 posizioneWorld;
  eng::Vec3 deltaPosizioneWorld;
  eng::Vec3 posizioneInizialeScreen;  // viewport, x and y clamped to 0..1
  eng::Vec3 posizioneScreen;
  eng::Vec3 deltaPosizioneScreen;
  bool isOnObject = false;
  bool oggettoPremuto = false;  // touched the object during this hold: gates the later events
  bool hasDragged = false;
  bool hasLongPressed = false;
  bool isOverUI = false;  // never set by the manager
  eng::Transform* transformOggetto = nullptr;
  float tempoTocco = 0;
  double tempoInizioTocco = 0;
  double tempoFineTocco = 0;
  float distanzaPercorsaWorld = 0;
  float distanzaPercorsaScreen = 0;
  eng::Vec3 direzioneSwipeScreen;
  eng::Vec3 direzioneSwipeWorld;

  float VelocitaMediaScreen() const { return distanzaPercorsaScreen / tempoTocco; }
  float VelocitaMediaWorld() const { return distanzaPercorsaWorld / tempoTocco; }

  eng::Vec3 GetPixelPosition() const;
  // The hit test: raises enter or exit when the on-object state changes.
  eng::Vec3 GetWorldPosition();
  eng::Vec3 GetScreenPosition() const;
  bool IsOnUI() const;
  void SetIsOnObject(bool val);
  bool CheckDoubleTap() const;
  IstanzaTap* GetIstanzaTap() const;

  // Every frame while the finger is down.
  void Aggiorna();
  // The release step, before the record is dropped (no final position update).
  void Distruggi();

  void OnPress();
  void OnEnter();
  void OnKeep();
  void OnExit();
  void OnRelease();
  void OnBeginDrag();
  void OnDrag();
  void OnTap();
  void OnDoubleTap();
  void OnLongPress();
  void OnSwipe();

 private:
  // Press, enter, keep and exit always run their listeners; the rest only when the scene
  // wired at least one handler.
  void raise(EventoToccoV2& e, bool needsWired, const char* name);
  bool touchIndex(int& index) const;
};

}  // namespace calmora
