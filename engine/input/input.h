#pragma once
// What game code reads: this frame's input snapshot of the current engine. Without an engine
// (or before any input system exists) everything reads as idle.
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace eng {

class Input {
 public:
  static int touchCount();
  static Touch getTouch(int index);
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool on);
  static bool touchSupported();
  static bool mousePresent();

  // 0 left, 1 middle, 2 right. Button 0 and the position follow the first touch on touch devices.
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static Vec2 mousePosition();  // pixels, origin bottom-left
  static Vec2 mouseScrollDelta();

  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  static Vec3 acceleration();  // g; upright portrait at rest is (0, -1, 0)
  static void setCompassEnabled(bool on);
  static bool compassEnabled();
  static float compassHeading();
};

}  // namespace eng
