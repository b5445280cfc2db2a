#pragma once
// Multi-finger touch manager: one ToccoV2 per finger that goes down anywhere (up to a limit),
// per-finger events, and a two-finger Gesture (pinch, pan, rotate) while two are down.
#include "engine/physics2d/layer_matrix.h"
#include "engine/render/components/camera.h"
#include "engine/scene/component.h"
#include "game/input/eventi_tocco.h"
#include "game/input/gesture.h"
#include "game/input/istanza_tap.h"
#include "game/input/tocco_v2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng::ui {
class EventSystem;
}

namespace calmora {

class TouchableV2 : public eng::Component {
  ENG_COMPONENT(TouchableV2)
 public:
  uint32_t layerMask = 0;  // none set: the scene picks the layers
  float lunghezzaRaycast = 100;
  int tocchiMassimiConsentiti = 2;
  bool canPassThroughUI = false;
  float sogliaDistanzaDrag = 0.01f;
  float sogliaTempoTap = 0.26f;
  float sogliaTempoLongPress = 0.5f;
  float sogliaTempoSwipe = 0.3f;
  float sogliaDistanzaSwipe = 0.03f;
  float sogliaVelocitaSwipe = 0.2f;
  float sogliaTempoDoubleTap = 0.5f;
  float sogliaDistanzaDoubleTap = 0.03f;
  bool permettiSoloUnGestureAllaVolta = false;
  float sogliaDistanzaPinch = 0.03f;
  float sogliaDistanzaPan = 0.02f;
  float sogliaDistanzaTocchiPan = 1;
  float sogliaRotazione = 4;
  bool debug_log = false;
  float debug_grandezzaGizmo = 0.1f;

  // Records are shared so that a gesture keeps reading a finger that lifted before it ended.
  std::vector<std::shared_ptr<ToccoV2>> listaTocchi;
  std::vector<std::shared_ptr<Gesture>> listaGestures;
  std::vector<IstanzaTap> listaIstanzeTap;
  std::shared_ptr<Gesture> gestureAttiva;  // the last gesture, also after it ended
  EventiTocco eventiTocco;
  EventiGesture eventiGestures;
  float deltaTime = 0;
  eng::Ref<eng::Camera> telecamera;
  eng::Transform* myTrans = nullptr;
  bool is2dCollider = false;
  eng::ui::EventSystem* eventSystem = nullptr;

  void start() override;
  void update() override;

  void CreaTocco(int fingerId);
  void DistruggiTocco(int fingerId);
  ToccoV2* GetToccoByFingerId(int fingerId) const;
  void CreaGesture(const std::shared_ptr<ToccoV2>& tocco_1, const std::shared_ptr<ToccoV2>& tocco_2);
  void DistruggiGesture();
  void CreaIstanzaTap(const IstanzaTap& tap);
  void DistruggiIstanzaTap(const IstanzaTap* tap);
  bool CheckMouseInput() const;
  void DebugPrint(const char* mess) const;
  void DebugPrint(int fingerId, const char* mess) const;

 private:
  std::vector<std::shared_ptr<ToccoV2>> riserva_;  // records of lifted fingers, made again in place
};

}  // namespace calmora
