#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree. Nested groups multiply their
// alpha and combine their flags, unless a group ignores its parents. Blocking affects the UI
// event system and the over-UI test only; raw input readers still see every touch.
#include "engine/core/math/angles.h"
#include "engine/scene/component.h"

namespace eng::ui {

class CanvasGroup : public Component {
  ENG_COMPONENT(CanvasGroup)
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = clamp01(a); }
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

 private:
  float alpha_ = 1;
};

}  // namespace eng::ui
