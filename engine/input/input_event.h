#pragma once
// Raw device input as a backend delivers it: ordered events plus sensor readings.
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/input/key_code.h"

namespace eng {

enum class InputEventType : unsigned char {
  TouchDown, TouchMove, TouchUp, TouchCancel,
  MouseMove, MouseDown, MouseUp, MouseWheel,
  KeyDown, KeyUp,
};

struct InputEvent {
  InputEventType type;
  int id = 0;        // finger id or mouse button
  Vec2 position;     // pixels, origin bottom-left; the wheel delta for MouseWheel
  KeyCode key = KeyCode::None;

  static InputEvent touch(InputEventType t, int finger, Vec2 px) { return {t, finger, px, KeyCode::None}; }
  static InputEvent mouse(InputEventType t, int button, Vec2 px) { return {t, button, px, KeyCode::None}; }
  static InputEvent keyEvent(InputEventType t, KeyCode k) { return {t, 0, {}, k}; }
};

struct SensorState {
  Vec3 acceleration{0, -1, 0};  // in g; an upright portrait device at rest
  float heading = 0;            // degrees clockwise from magnetic north
};

}  // namespace eng
