#pragma once
// A second place for a piece of a toy's screen in a wide window: the top-centre strip a phone
// keeps free for the meter covers the top of a scene fitted to the height, while the corners
// beside the scene stand empty. The piece is shifted from where it was built (its anchors stay),
// so whatever else moves it (a slide-out panel) adds `shift()` and keeps working; a tall window
// takes the shift away again.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"

namespace calmora {

class WidePlace : public eng::Component {
  ENG_COMPONENT(WidePlace)
 public:
  // Canvas width over height beyond which the wide place is taken.
  static constexpr float kWideAspect = 1.2f;
  eng::Vec2 anchor{0, 1};  // a point of the canvas, 0..1 from the bottom-left
  eng::Vec2 position;      // the rect's centre from that point, canvas units
  // Where the rect was built: its anchored position and size.
  eng::Vec2 home, homeSize;

  void update() override;
  bool wide() const { return wide_; }
  // Added to the rect's built anchored position: zero in a tall window.
  eng::Vec2 shift() const { return shift_; }

 private:
  eng::Vec2 seen_;  // the canvas size the shift was made for
  eng::Vec2 shift_;
  bool wide_ = false;
};

}  // namespace calmora
