#pragma once
// Sizes its own rectangle to what its group, graphic or LayoutElement prefers, each layout pass
// (scroll content that grows with its rows, labels that grow with their text).
#include "engine/scene/component.h"

namespace eng::ui {

class RectTransform;

class ContentSizeFitter : public Component {
  ENG_COMPONENT(ContentSizeFitter)
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void fit(RectTransform& self);
};

}  // namespace eng::ui
