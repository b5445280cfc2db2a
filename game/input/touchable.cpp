/*
 * Turns the state of one pointer into press, keep, drag, tap, swipe and release events. Each frame
 * update reads the pointer flags, runs the hit test in World mode, then handles press, keep and
 * release in that order, since each step uses what the one before stored. The single tocco record
 * carries positions, times and distances between frames and, after a release, the values the next
 * double-tap test compares. The flags premuto and hasDragged span one hold and are cleared on
 * release.
 */
#include "game/input/touchable.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/input/input.h"
#include "engine/render/components/screen.h"
#include "engine/time/time_state.h"
#include "engine/ui/event_system.h"
#include "game/input/ray_query.h"

#include <algorithm>

namespace calmora {

using eng::Input;
using eng::TouchPhase;
using eng::Vec3;

void Touchable::start() {
  tocco = Tocco(indiceTocco, &gameObject());
  teleCamera = eng::Camera::main();
  trans = &transform();
  eventSystem = eng::ui::EventSystem::current();
}

// Returns a place in the current touch list, not a finger id, so it should be used within the same
// frame.
int Touchable::matchedTouch() const {
  if (Input::touchCount() == 0 || sorgenteInput == SorgenteInput::MouseOnly) return -1;
  for (int i = 0, n = Input::touchCount(); i < n; ++i)
    if (Input::getTouch(i).fingerId == indiceTocco) return i;
  return -1;
}

bool Touchable::mouseActive() const {
  if (Input::touchCount() > 0 || sorgenteInput == SorgenteInput::TouchOnly) return false;
  // The button-up test keeps the mouse active on the release frame, when the button may no longer
  // read as held; without it the release would be missed.
  return Input::getMouseButton(mousePulsante) || Input::getMouseButtonDown(mousePulsante) ||
         Input::getMouseButtonUp(mousePulsante);
}

void Touchable::readPointer() {
  inputPress = inputKeep = inputRelease = false;
  if (Input::touchCount() > 0) {
    int i = matchedTouch();
    // Another finger on screen leaves all three flags false; the mouse is not tried instead.
    if (i < 0) return;
    TouchPhase phase = Input::getTouch(i).phase;
    inputPress = phase == TouchPhase::Began;
    inputRelease = phase == TouchPhase::Ended;
    // Canceled is neither press nor release: it counts as held.
    inputKeep = phase != TouchPhase::Ended && !inputPress;
    return;
  }
  if (!mouseActive()) return;
  // The mouse flags are read independently, so press and keep can both be set in one frame,
  // whereas a matched touch sets exactly one.
  inputPress = Input::getMouseButtonDown(mousePulsante);
  inputKeep = Input::getMouseButton(mousePulsante);
  inputRelease = Input::getMouseButtonUp(mousePulsante);
}

Vec3 Touchable::GetPointerScreenPosition() const {
  if (Input::touchCount() > 0) {
    int i = matchedTouch();
    return i < 0 ? Vec3{} : eng::toVec3(Input::getTouch(i).position);
  }
  return mouseActive() ? eng::toVec3(Input::mousePosition()) : Vec3{};
}

Vec3 Touchable::GetPointerNormalizedPosition() const {
  Vec3 px = GetPointerScreenPosition();
  Vec3 vp;
  if (eng::Camera* cam = teleCamera.get()) {
    vp = cam->screenToViewportPoint(px);
  } else {
    // Without a camera the whole screen is the viewport.
    float w = static_cast<float>(std::max(1, eng::Screen::width()));
    float h = static_cast<float>(std::max(1, eng::Screen::height()));
    vp = {px.x / w, px.y / h, 0};
  }
  vp.x = std::clamp(vp.x, 0.0f, 1.0f);
  vp.y = std::clamp(vp.y, 0.0f, 1.0f);
  return vp;
}

Vec3 Touchable::GetPointerWorldPosition() const {
  eng::Camera* cam = teleCamera.get();
  return cam ? cam->screenToWorldPoint(GetPointerScreenPosition()) : Vec3{};
}

bool Touchable::IsPointerOnUI() const {
  if (!eventSystem) return false;
  if (Input::touchCount() > 0) {
    int i = matchedTouch();
    return i >= 0 && eventSystem->isPointerOverUI(Input::getTouch(i).fingerId);
  }
  // Mouse buttons map to negative pointer ids: 0 gives -1, 1 gives -2.
  if (mouseActive()) return eventSystem->isPointerOverUI(-1 - mousePulsante);
  return false;
}

bool Touchable::CheckMouseInput() const { return Input::mousePresent(); }

// Enter and exit are raised only on a change and before the flag and world position are updated,
// so an enter handler still sees the previous hit point. A miss keeps the last posizioneWorld.
void Touchable::hitTest() {
  eng::Camera* cam = teleCamera.get();
  if (!cam) return;
  if (!passaAttraversoUI && IsPointerOnUI()) return;  // over UI the flag keeps its value
  eng::Ray ray = cam->screenPointToRay(GetPointerScreenPosition().xy());
  eng::RaycastHit hit;
  if (raycastNearest(ray, lunghezzaRaycast, layerMask, hit) && hit.transform == trans) {
    if (!tocco.isOnObject) OnEnter();
    tocco.isOnObject = true;
    tocco.posizioneWorld = hit.point;
  } else {
    if (tocco.isOnObject) OnExit();
    tocco.isOnObject = false;
  }
}

void Touchable::update() {
  deltaTime = eng::Time::unscaledDeltaTime();
  readPointer();
  if (!inputPress && !inputKeep && !inputRelease) {
    tocco.isOnObject = false;  // the pointer is gone: no exit event
    return;
  }
  if (tipoInput == TipoInput::World) hitTest();
  coordinate = GetPointerNormalizedPosition();
  // A press needs the hit test above to have refreshed isOnObject for this frame.
  if (inputPress && tocco.isOnObject) OnPress(coordinate);
  if (inputKeep) {
    OnKeep(coordinate);
    // The distance uses the position OnKeep has just stored, while OnDrag waits for the trailing
    // delta. A touch pressed at x 0.50 and moved to 0.52 begins its drag on that keep frame with
    // delta 0, and raises the first OnDrag on the next one with delta 0.02.
    if ((tocco.posizione - tocco.posizioneIniziale).length() > sogliaDrag && premuto) {
      if (!hasDragged) OnBeginDrag();
      if (!eng::exactlyEqual(tocco.delta, Vec3{})) OnDrag();
    }
  }
  if (inputRelease) OnRelease(coordinate);
}

// Starts the measurements afresh but leaves the previous release time and position alone, because
// OnTap compares against them. Called directly while off the object, it records the start without
// marking a press or raising the event.
void Touchable::OnPress(Vec3 pos) {
  tocco.tempoTocco = 0;
  tocco.posizione = tocco.posizioneIniziale = pos;
  tocco.posizioneInizialeWorld = tocco.posizioneWorld;
  tocco.oldPosizione = tocco.posizione;
  tocco.oldPosizioneWorld = tocco.posizioneWorld;
  tocco.tempoInizioTocco = eng::Time::unscaledTime();
  tocco.distanzaPercorsa = tocco.distanzaPercorsaWorld = 0;
  if (tocco.isOnObject) {
    premuto = true;
    DebugPrint("Press");
    onPress.invoke(tocco);
  }
}

void Touchable::OnKeep(Vec3 pos) {
  // The step is taken before the new position is stored, so delta trails the pointer by one
  // keep frame; toys that turn objects by delta are tuned to this.
  tocco.delta = tocco.posizione - tocco.oldPosizione;
  tocco.distanzaPercorsa += tocco.delta.length();
  tocco.oldPosizione = tocco.posizione;
  if (tipoInput == TipoInput::World) {
    tocco.deltaWorld = tocco.posizioneWorld - tocco.oldPosizioneWorld;
    tocco.distanzaPercorsaWorld += tocco.deltaWorld.length();
    tocco.oldPosizioneWorld = tocco.posizioneWorld;
  }
  tocco.posizione = pos;
  tocco.tempoTocco += deltaTime;
  DebugPrint("Keep");
  onKeep.invoke(tocco);
}

// Runs for any release of this pointer, so onRelease also fires when the press began elsewhere;
// tap and swipe need premuto. They must be judged before the time and flags are reset below.
void Touchable::OnRelease(Vec3 pos) {
  isFirstEnter = false;
  inputKeep = false;
  tocco.posizioneFinale = pos;
  tocco.posizioneFinaleWorld = tocco.posizioneWorld;
  if (premuto && !hasDragged && tocco.tempoTocco < sogliaTapTempo) OnTap();
  // The distance test guards the division, as a release with no keep frame has distance 0. With
  // the defaults, 0.08 in 0.2 s is a speed of 0.4 and passes.
  if (premuto && tocco.tempoTocco < sogliaSwipeTempo && tocco.distanzaPercorsa > sogliaSwipeDistanza &&
      tocco.distanzaPercorsa / tocco.tempoTocco > sogliaSwipeVelocita) {
    // The direction is the whole start-to-end vector, not normalised: world units in World mode,
    // viewport units otherwise.
    Vec3 direzione = tipoInput == TipoInput::World ? tocco.posizioneFinaleWorld - tocco.posizioneInizialeWorld
                                                   : tocco.posizioneFinale - tocco.posizioneIniziale;
    OnSwipe(direzione);
  }
  tocco.tempoFineTocco = eng::Time::unscaledTime();
  tocco.tempoTocco = 0;
  premuto = false;
  hasDragged = false;
  // Kept as the reference point for the next double-tap test.
  tocco.posizioneFinalePreviousTocco = tocco.posizioneFinale;
  DebugPrint("Release");
  onRelease.invoke(tocco);
}

void Touchable::OnSwipe(Vec3 direzioneSwipe) {
  if (DEBUG_ON) eng::log::info("Swipe{}", eng::formatVec3(direzioneSwipe));
  onSwipe.invoke(direzioneSwipe);
}

// The gap runs from the last release to the current press. With the default 0.26 s, a release at
// 10.1 and a press at 10.3 leave 0.2 and can pair; a press at 10.4 cannot. A pair clears
// doubleTapEligible, so a quick third tap is single again and can open a new pair.
void Touchable::OnTap() {
  // tempoFineTocco still holds the previous release here: it is updated after the tap step.
  bool doppio = doubleTapEligible &&
                (tocco.posizione - tocco.posizioneFinalePreviousTocco).length() < sogliaDistanzaDoppioTap &&
                tocco.tempoInizioTocco - tocco.tempoFineTocco < sogliaTempoDoppioTap;
  if (doppio) {
    // This option drops only the second single tap; the first was raised at its own release,
    // before a pair could be known.
    if (!doppioTapEscludeSingleTap) {
      DebugPrint("Tap");
      onTap.invoke(tocco);
    }
    OnDoubleTap();
    doubleTapEligible = false;
  } else {
    DebugPrint("Tap");
    onTap.invoke(tocco);
    doubleTapEligible = true;
  }
}

void Touchable::OnDoubleTap() {
  DebugPrint("DoubleTap");
  onDoubleTap.invoke(tocco);
}

void Touchable::OnBeginDrag() {
  // Set before the event so handlers already see the drag as begun, and so it begins once per
  // hold.
  hasDragged = true;
  DebugPrint("BeginDrag");
  onBeginDrag.invoke(tocco);
}

void Touchable::OnDrag() {
  DebugPrint("Drag");
  onDrag.invoke(tocco);
}

void Touchable::OnEnter() {
  // The flag is cleared on release, so first enter fires once per hold, ahead of the ordinary
  // enter, however often the pointer leaves and returns.
  if (!isFirstEnter) OnFirstEnter();
  DebugPrint("Enter");
  onEnter.invoke(tocco);
}

void Touchable::OnExit() {
  DebugPrint("Exit");
  onExit.invoke(tocco);
}

void Touchable::OnFirstEnter() {
  DebugPrint("FirstEnter");
  onFirstEnter.invoke(tocco);
  isFirstEnter = true;
}

void Touchable::DebugPrint(const char* mess) const {
  if (DEBUG_ON) eng::log::info("{}", mess);
}

}  // namespace calmora
