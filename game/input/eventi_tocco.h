/*
 * Groups single-finger and two-finger events into two plain structs. Handlers receive the finger
 * or gesture by reference, so they see its live state.
 */
#pragma once
// The events of the multi-finger touch manager, grouped as the scene data groups them.
#include "engine/scene/event.h"

namespace calmora {

// Forward declarations are enough for events that take references, and they let gesture.h include
// this header without a cycle.
struct ToccoV2;
struct Gesture;

using EventoToccoV2 = eng::Event<ToccoV2&>;
using EventoGesture = eng::Event<Gesture&>;

struct EventiTocco {
  EventoToccoV2 onPress;
  EventoToccoV2 onEnter;
  EventoToccoV2 onKeep;
  EventoToccoV2 onExit;
  EventoToccoV2 onRelease;
  EventoToccoV2 onBeginDrag;
  EventoToccoV2 onDrag;
  EventoToccoV2 onTap;
  EventoToccoV2 onLongPress;
  EventoToccoV2 onSwipe;
  EventoToccoV2 onDoubleTap;
};

struct EventiGesture {
  EventoGesture onGestureBegin;
  EventoGesture onGestureKeep;
  EventoGesture onPinchBegin;
  EventoGesture onPinchChanged;
  EventoGesture onPanBegin;
  EventoGesture onPanChanged;
  EventoGesture onRotateBegin;
  EventoGesture onRotateChanged;
  EventoGesture onGestureEnd;
};

}  // namespace calmora
