#pragma once
// Clips the drawing of its subtree to its rectangle (scroll view viewports), and pointers
// outside the rectangle do not reach what is clipped away.
#include "engine/scene/component.h"

namespace eng::ui {

class RectMask : public Component {
  ENG_COMPONENT(RectMask)
};

}  // namespace eng::ui
