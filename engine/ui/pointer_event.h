#pragma once
// What UI handlers hear about a pointer, and the hooks they implement.
#include "engine/core/math/vec2.h"
#include "engine/render/camera_math.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class RectTransform;

struct PointerEventData {
  int pointerId = 0;           // finger id, or -1 - button for the mouse
  int button = 0;              // 0 left, 1 middle, 2 right; 0 for touches
  Vec2 position;               // pixels, bottom-left origin
  Vec2 delta;                  // since the last frame
  Vec2 pressPosition;
  Vec2 scrollDelta;
  GameObject* pointerEnter = nullptr;     // what the pointer is over
  GameObject* pointerPress = nullptr;     // what took the press (down or click handler)
  GameObject* rawPointerPress = nullptr;  // what was under the press
  GameObject* pointerDrag = nullptr;      // what takes drags
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // a handler may start dragging at once (sliders)
  int clickCount = 0;
  // Camera of the canvas that was pressed (or is hovered), for screen-to-local conversions.
  CameraMath camera;
  bool hasCamera = false;

  // The pointer's position in `rt`'s local space; false when its plane is out of reach.
  bool toLocal(const RectTransform& rt, Vec2& local) const;
};

enum UiEventBits : unsigned {
  kUiEnter = 1u << 0,
  kUiExit = 1u << 1,
  kUiDown = 1u << 2,
  kUiUp = 1u << 3,
  kUiClick = 1u << 4,
  kUiInitDrag = 1u << 5,
  kUiBeginDrag = 1u << 6,
  kUiDrag = 1u << 7,
  kUiEndDrag = 1u << 8,
  kUiScroll = 1u << 9,
};

// Mixed into UI components that take pointer events. The event system sends each event to the
// nearest object (the hit or an ancestor) with an enabled component whose mask has the event.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual unsigned uiEventMask() const = 0;
  virtual void onUiPointerEnter(PointerEventData&) {}
  virtual void onUiPointerExit(PointerEventData&) {}
  virtual void onUiPointerDown(PointerEventData&) {}
  virtual void onUiPointerUp(PointerEventData&) {}
  virtual void onUiPointerClick(PointerEventData&) {}
  virtual void onUiInitializePotentialDrag(PointerEventData&) {}
  virtual void onUiBeginDrag(PointerEventData&) {}
  virtual void onUiDrag(PointerEventData&) {}
  virtual void onUiEndDrag(PointerEventData&) {}
  virtual void onUiScroll(PointerEventData&) {}
};

}  // namespace eng::ui
