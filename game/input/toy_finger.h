#pragma once
// One finger as a toy sees it: a touch, or the left mouse button as finger -1. A finger that
// came down on the interface never reaches a toy.
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"

namespace eng {
class Transform;
}

namespace calmora {

struct ToyFinger {
  int id = 0;                  // the touch's finger id, -1 for the mouse
  eng::Vec2 position;          // pixels, origin bottom-left
  eng::Vec2 delta;             // pixels moved since the last frame
  eng::Vec2 start;             // where it came down
  float heldSeconds = 0;       // since it came down (game time)
  bool began = false;          // came down this frame
  bool ended = false;          // lifted this frame (its last report)
  bool canceled = false;       // ended by a pause or the toy going away, not by lifting: count nothing
  eng::Vec3 hitPoint;          // where its ray met the collider it is over
  eng::Transform* over = nullptr;  // the collider's object it is over this frame, if any
  bool onObject = false;       // over the ToyTouch whose event reports it
};

}  // namespace calmora
