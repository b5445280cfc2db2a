#pragma once
// Follows one pointer (a finger id or a mouse button), hit-tests it against this object's own
// 3D collider each frame and raises named events with the one Tocco record. Toys never poll
// it: their handlers are wired to the events in the template that builds the scene.
#include "engine/core/math/vec3.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/render/components/camera.h"
#include "engine/scene/component.h"
#include "game/input/tipo_input.h"
#include "game/input/tocco.h"

#include <cstdint>

namespace eng::ui {
class EventSystem;
}

namespace calmora {

class Touchable : public eng::Component {
  ENG_COMPONENT(Touchable)
 public:
  TipoInput tipoInput = TipoInput::World;
  SorgenteInput sorgenteInput = SorgenteInput::Both;
  bool passaAttraversoUI = false;
  int indiceTocco = 0;
  int mousePulsante = 0;
  uint32_t layerMask = 0;  // none set: the scene picks the layers
  float sogliaDrag = 0.01f;
  float sogliaSwipeDistanza = 0.03f;
  float sogliaSwipeVelocita = 0.2f;
  float sogliaSwipeTempo = 0.3f;
  float sogliaTapTempo = 0.26f;
  float sogliaTempoDoppioTap = 0.26f;
  float sogliaDistanzaDoppioTap = 0.1f;
  bool doppioTapEscludeSingleTap = false;
  float lunghezzaRaycast = 100;
  bool DEBUG_ON = false;

  EventoTocco onPress;
  EventoTocco onKeep;
  EventoTocco onRelease;
  EventoTocco onBeginDrag;
  EventoTocco onDrag;
  EventoTocco onExit;
  EventoTocco onEnter;
  EventoTocco onTap;
  EventoTocco onDoubleTap;
  EventoTocco onFirstEnter;
  EventoSwipe onSwipe;

  // Run-time state.
  Tocco tocco{0, nullptr};
  bool inputPress = false;
  bool inputKeep = false;
  bool inputRelease = false;
  float deltaTime = 0;
  eng::Ref<eng::Camera> teleCamera;
  eng::Vec3 coordinate;
  eng::Transform* trans = nullptr;
  bool isFirstEnter = false;
  bool premuto = false;  // the current press began on the object
  bool hasDragged = false;
  bool doubleTapEligible = false;
  eng::ui::EventSystem* eventSystem = nullptr;

  void start() override;
  void update() override;

  eng::Vec3 GetPointerScreenPosition() const;      // pixels, z = 0
  eng::Vec3 GetPointerNormalizedPosition() const;  // viewport, x and y clamped to 0..1
  eng::Vec3 GetPointerWorldPosition() const;
  bool IsPointerOnUI() const;
  bool CheckMouseInput() const;

  // Raisers; public so that other code may raise them too.
  void OnPress(eng::Vec3 pos);
  void OnKeep(eng::Vec3 pos);
  void OnRelease(eng::Vec3 pos);
  void OnSwipe(eng::Vec3 direzioneSwipe);
  void OnTap();
  void OnDoubleTap();
  void OnBeginDrag();
  void OnDrag();
  void OnEnter();
  void OnExit();
  void OnFirstEnter();

  void DebugPrint(const char* mess) const;
  void ClearConsole() {}

 private:
  // The touch that drives this instance, or -1: touches on screen hide the mouse.
  int matchedTouch() const;
  bool mouseActive() const;
  void readPointer();
  void hitTest();
};

}  // namespace calmora
