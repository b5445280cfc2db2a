#pragma once
// Overrides what layout groups and size fitters read for this object. Negative values leave
// the choice to the object's graphic or group. ignoreLayout takes the object out of its parent
// group's control entirely (for children that animate on their own).
#include "engine/scene/component.h"

namespace eng::ui {

class LayoutElement : public Component {
  ENG_COMPONENT(LayoutElement)
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace eng::ui
