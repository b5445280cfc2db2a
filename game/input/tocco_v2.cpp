/*
 * Follows one finger or mouse button through three steps: the constructor tests for a hit and may
 * press, Aggiorna measures movement and raises keep, long press and drag, and Distruggi decides on
 * swipe, release and tap. The ray test inside GetWorldPosition drives the on-object state, and
 * with it enter and exit. Thresholds, camera, events and the list of recent taps belong to the
 * manager, which must outlive the record.
 */
#include "game/input/tocco_v2.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/components/screen.h"
#include "engine/time/time_state.h"
#include "engine/ui/event_system.h"
#include "game/input/ray_query.h"
#include "game/input/touchable_v2.h"

#include <algorithm>

namespace calmora {

using eng::Input;
using eng::Vec3;

// The world position is read first because its ray test sets isOnObject, which decides the press.
// On a hit, enter therefore comes before press, and enter handlers still see zero positions.
ToccoV2::ToccoV2(int id, TouchableV2* owner) : fingerId(id), manager(owner), transformOggetto(owner->myTrans) {
  tempoInizioTocco = eng::Time::unscaledTime();
  posizioneInizialeWorld = posizioneWorld = GetWorldPosition();
  posizioneInizialeScreen = posizioneScreen = GetScreenPosition();
  if (isOnObject) {
    oggettoPremuto = true;
    OnPress();
  }
}

// Searches by finger id, since a finger's place in the touch list can change between frames; index
// stays unwritten when the finger is not found.
bool ToccoV2::touchIndex(int& index) const {
  for (int i = 0, n = Input::touchCount(); i < n; ++i)
    if (Input::getTouch(i).fingerId == fingerId) {
      index = i;
      return true;
    }
  return false;
}

Vec3 ToccoV2::GetPixelPosition() const {
  // While any touch exists the mouse is ignored, and a finger missing from the list reads as zero.
  if (Input::touchCount() > 0) {
    int i = 0;
    return touchIndex(i) ? eng::toVec3(Input::getTouch(i).position) : Vec3{};
  }
  if (Input::mousePresent()) return eng::toVec3(Input::mousePosition());
  return {};
}

Vec3 ToccoV2::GetScreenPosition() const {
  Vec3 px = GetPixelPosition();
  Vec3 vp;
  if (eng::Camera* cam = manager->telecamera.get()) {
    vp = cam->screenToViewportPoint(px);
  } else {
    float w = static_cast<float>(std::max(1, eng::Screen::width()));
    float h = static_cast<float>(std::max(1, eng::Screen::height()));
    vp = {px.x / w, px.y / h, 0};
  }
  vp.x = std::clamp(vp.x, 0.0f, 1.0f);
  vp.y = std::clamp(vp.y, 0.0f, 1.0f);
  return vp;
}

bool ToccoV2::IsOnUI() const {
  eng::ui::EventSystem* es = manager->eventSystem;
  if (!es) return false;
  if (Input::touchCount() > 0) {
    int i = 0;
    return touchIndex(i) && es->isPointerOverUI(fingerId);
  }
  // Mouse buttons are passed as negative pointer ids: button 0 becomes -1 and button 2 becomes -3.
  if (Input::mousePresent()) return es->isPointerOverUI(-1 - fingerId);
  return false;
}

// A miss returns the stored position, so posizioneWorld rests at the last hit and adds no world
// distance. Without a camera the on-object state is left alone too.
Vec3 ToccoV2::GetWorldPosition() {
  eng::Camera* cam = manager->telecamera.get();
  if (!cam) return posizioneWorld;
  eng::Ray ray = cam->screenPointToRay(GetPixelPosition().xy());
  if (manager->is2dCollider) {
    // The UI test is not used for 2D colliders.
    eng::RaycastHit2D hit = rayIntersection2D(ray, manager->lunghezzaRaycast, manager->layerMask);
    if (hit && hit.transform == manager->myTrans) {
      SetIsOnObject(true);
      return eng::toVec3(hit.point);
    }
    SetIsOnObject(false);
    return posizioneWorld;
  }
  if (!manager->canPassThroughUI && IsOnUI()) {
    SetIsOnObject(false);
    return posizioneWorld;
  }
  eng::RaycastHit hit;
  // The nearest hit must be this object: another collider in front of it, on a layer in the mask,
  // counts as a miss.
  if (raycastNearest(ray, manager->lunghezzaRaycast, manager->layerMask, hit) &&
      hit.transform == manager->myTrans) {
    SetIsOnObject(true);
    return hit.point;
  }
  SetIsOnObject(false);
  return posizioneWorld;
}

void ToccoV2::SetIsOnObject(bool val) {
  // Handlers run before the flag changes, so during enter isOnObject still reads false and during
  // exit true.
  if (val != isOnObject) {
    if (val) OnEnter();
    else OnExit();
  }
  isOnObject = val;
}

IstanzaTap* ToccoV2::GetIstanzaTap() const {
  // With no double-tap handler wired there is never a match, so each tap is raised as a single
  // one.
  if (manager->eventiTocco.onDoubleTap.wiredCount() == 0) return nullptr;
  for (auto& tap : manager->listaIstanzeTap)
    if ((tap.posizioneScreen - posizioneScreen.xy()).length() < manager->sogliaDistanzaDoubleTap) return &tap;
  return nullptr;
}

bool ToccoV2::CheckDoubleTap() const { return GetIstanzaTap() != nullptr; }

void ToccoV2::Aggiorna() {
  deltaPosizioneWorld = GetWorldPosition() - posizioneWorld;
  posizioneWorld = GetWorldPosition();
  distanzaPercorsaWorld += deltaPosizioneWorld.length();

  Vec3 screen = GetScreenPosition();
  deltaPosizioneScreen = screen - posizioneScreen;
  posizioneScreen = screen;
  distanzaPercorsaScreen += deltaPosizioneScreen.length();

  tempoTocco += manager->deltaTime;
  OnKeep();
  // A finger that has not touched the object raises only keep; long press and drag stop here.
  if (!oggettoPremuto) return;

  // A drag rules out a later long press, but a long press does not rule out a later drag.
  if (!hasLongPressed && !hasDragged && tempoTocco >= manager->sogliaTempoLongPress) {
    OnLongPress();
    hasLongPressed = true;
  }
  if (eng::exactlyEqual(deltaPosizioneScreen, Vec3{})) return;
  // A finger back within the threshold raises no drag on those frames.
  if ((posizioneScreen - posizioneInizialeScreen).length() > manager->sogliaDistanzaDrag) {
    if (!hasDragged) {
      OnBeginDrag();
      hasDragged = true;
    }
    OnDrag();
  }
}

void ToccoV2::Distruggi() {
  tempoFineTocco = eng::Time::unscaledTime();
  if (!oggettoPremuto) return;
  // The distance test comes before the division: a finger released before its first Aggiorna has
  // distance 0 and stops there. With the defaults, 0.06 covered in 0.2 s gives a speed of 0.3,
  // above 0.2, and is a swipe.
  if (tempoTocco < manager->sogliaTempoSwipe && distanzaPercorsaScreen > manager->sogliaDistanzaSwipe &&
      distanzaPercorsaScreen / tempoTocco > manager->sogliaVelocitaSwipe) {
    direzioneSwipeScreen = posizioneScreen - posizioneInizialeScreen;
    direzioneSwipeWorld = posizioneWorld - posizioneInizialeWorld;
    OnSwipe();
  }
  OnRelease();
  if (hasDragged || tempoTocco >= manager->sogliaTempoTap) return;
  // The pointer refers into the manager's vector, so it holds only while no tap is added or
  // removed.
  if (IstanzaTap* tap = GetIstanzaTap()) {
    OnDoubleTap();  // the second tap raises no tap of its own
    manager->DistruggiIstanzaTap(tap);
  } else {
    OnTap();
    // Remembering this tap is what lets a nearby later one become a double tap.
    manager->CreaIstanzaTap(IstanzaTap(manager, posizioneScreen.xy()));
  }
}

void ToccoV2::raise(EventoToccoV2& e, bool needsWired, const char* name) {
  if (!needsWired || e.wiredCount() > 0) e.invoke(*this);
  manager->DebugPrint(fingerId, name);
}

void ToccoV2::OnPress() { raise(manager->eventiTocco.onPress, false, " onPress"); }
// Sliding onto the object counts as touching it, so a finger that went down elsewhere can still
// drag, tap or swipe.
void ToccoV2::OnEnter() {
  raise(manager->eventiTocco.onEnter, false, " onEnter");
  oggettoPremuto = true;
}
void ToccoV2::OnKeep() { raise(manager->eventiTocco.onKeep, false, " onKeep"); }
void ToccoV2::OnExit() { raise(manager->eventiTocco.onExit, false, " onExit"); }
void ToccoV2::OnRelease() { raise(manager->eventiTocco.onRelease, true, " onRelease"); }
void ToccoV2::OnBeginDrag() { raise(manager->eventiTocco.onBeginDrag, true, " onBeginDrag"); }
void ToccoV2::OnDrag() { raise(manager->eventiTocco.onDrag, true, " onDrag"); }
void ToccoV2::OnTap() { raise(manager->eventiTocco.onTap, true, " onTap"); }
void ToccoV2::OnDoubleTap() { raise(manager->eventiTocco.onDoubleTap, true, " onDoubleTap"); }
void ToccoV2::OnLongPress() { raise(manager->eventiTocco.onLongPress, true, " onLongPress"); }
void ToccoV2::OnSwipe() { raise(manager->eventiTocco.onSwipe, true, " onSwipe"); }

}  // namespace calmora
