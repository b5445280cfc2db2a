#pragma once
// Points the scene's 2D gravity where the device leans: gravity = (x, y) of the accelerometer
// (in g) times `strength`, plus `offset`. A phone held within `deadZone` of flat on both axes,
// or a device without a sensor (a zero reading), leaves the gravity as it was. The desktop's
// tilt keys and a script's `tilt` line feed the same reading. The launcher puts the default
// gravity back when the menu shows, so a toy need not.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"

namespace calmora {

class TiltGravity2D : public eng::Component {
  ENG_COMPONENT(TiltGravity2D)
 public:
  float strength = 9.81f;
  eng::Vec2 offset;
  float deadZone = 0.1f;

  void update() override { Apply(); }
  // Sets the gravity from this frame's reading; false when it was left as it was.
  bool Apply();
};

}  // namespace calmora
