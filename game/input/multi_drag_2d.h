#pragma once
// A spring grab per finger for 2D bodies: each finger that lands on a dynamic body pulls it
// with a spring from a kinematic dragger that follows the finger.
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/sched/routine.h"
#include "game/input/multi_drag_settings.h"

#include <cstdint>
#include <vector>

namespace calmora {

class MultiDrag2D : public MultiDragSettings {
 public:
  std::vector<eng::Ref<eng::SpringJoint2D>> springJoints;  // by finger id

  void start() override;
  void update() override;

 protected:
  virtual uint32_t rayMask() const = 0;
  virtual bool skipFrame() const { return false; }

 private:
  void grab(int fingerId, eng::Vec2 screen);
  eng::Routine trascina(int fingerId, float length);
};

}  // namespace calmora
