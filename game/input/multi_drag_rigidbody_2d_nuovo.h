#pragma once
// Spring grab on the layers of a mask, with no pause check.
#include "game/input/multi_drag_2d.h"

namespace calmora {

class MultiDragRigidbody2DNuovo : public MultiDrag2D {
  ENG_COMPONENT(MultiDragRigidbody2DNuovo)
 public:
  uint32_t layerMask = 0;

 protected:
  uint32_t rayMask() const override { return layerMask; }
};

}  // namespace calmora
