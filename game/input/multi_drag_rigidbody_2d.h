#pragma once
// Spring grab on one layer, given by its index; idle while the toy is paused.
#include "game/input/multi_drag_2d.h"

namespace calmora {

class MultiDragRigidbody2D : public MultiDrag2D {
  ENG_COMPONENT(MultiDragRigidbody2D)
 public:
  int layerMask = 0;  // a layer index, not a mask

 protected:
  uint32_t rayMask() const override;
  bool skipFrame() const override;
};

}  // namespace calmora
