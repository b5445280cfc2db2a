#pragma once
// Settings shared by the multi-finger spring grabs, in the order the scene data lists them.
#include "engine/render/components/camera.h"
#include "engine/scene/component.h"

namespace calmora {

class MultiDragSettings : public eng::Component {
 public:
  int maxTouch = 2;  // finger ids 0 .. maxTouch - 1 are served
  float distance = 0.2f;
  float dampingRatio = 1;
  float frequency = 1.8f;
  float linearDrag = 1;
  float angularDrag = 5;
  bool centerOfMass = false;
  eng::Ref<eng::Camera> teleCamera;

 protected:
  // Whether the finger is still down (present and not lifted).
  static bool fingerDown(int fingerId, eng::Vec2& position);
};

}  // namespace calmora
