#pragma once
// The menu in a wide window: the header across the top, the carousel and the tabs in a left
// column, the toy grid filling the rest of the width and the height below the header. Tall
// windows keep the phone layout the builder made.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>

namespace eng::ui {
class RectTransform;
}

namespace calmora {

class HubWideLayout : public eng::Component {
  ENG_COMPONENT(HubWideLayout)
 public:
  // Wider than this (canvas width over height) takes the wide layout.
  static constexpr float kWideAspect = 1.2f;

  void update() override;
  bool wide() const { return wide_; }

 private:
  struct Place {
    eng::Ref<eng::ui::RectTransform> rect;
    eng::Vec2 anchorMin, anchorMax, pivot, position, size;
  };
  void remember();
  void apply(bool wide);
  // Header, carousel, tabs, the two pages.
  std::array<Place, 5> places_{};
  bool remembered_ = false;
  bool wide_ = false;
};

}  // namespace calmora
