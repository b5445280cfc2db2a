#pragma once
// A spring grab per finger for 3D bodies: each finger that lands on a dynamic body pulls it
// with a spring from a kinematic dragger that follows the finger at the grab's depth.
#include "engine/physics3d/joints.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/sched/routine.h"
#include "game/input/multi_drag_settings.h"

#include <cstdint>
#include <vector>

namespace calmora {

class MultiDragRigidbody3D : public MultiDragSettings {
  ENG_COMPONENT(MultiDragRigidbody3D)
 public:
  uint32_t layerMask = 0;
  std::vector<eng::Ref<eng::SpringJoint>> springJoints;  // by finger id

  void start() override;
  void update() override;

 private:
  void grab(int fingerId, eng::Vec2 screen);
  eng::Routine trascina(int fingerId, float length);
};

}  // namespace calmora
