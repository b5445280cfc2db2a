#pragma once
// Four walls round the part of the screen the logo may fly in (under the meter, above the
// banner), moved whenever the window or the cards change shape. A logo left outside by a
// shrinking window is put back inside.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/common/screen_band.h"

namespace eng {
class BoxCollider2D;
class Camera;
class Rigidbody2D;
}  // namespace eng

namespace calmora {

class LogoWalls : public eng::Component {
  ENG_COMPONENT(LogoWalls)
 public:
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::BoxCollider2D> left, right, top, bottom;
  eng::Ref<eng::Rigidbody2D> logo;
  eng::Vec2 logoHalf{0.5f, 0.25f};
  float thickness = 2;

  void start() override;
  void postUpdate() override { fit(); }
  // Before the first physics step too, so the logo never starts inside a wall.
  void fit();

  // The free rectangle in the logo's plane as last fitted: min and max corners.
  eng::Vec2 min() const { return min_; }
  eng::Vec2 max() const { return max_; }

 private:
  ScreenCards cards_;
  eng::Vec2 min_, max_;
  float lastW_ = -1, lastH_ = -1;
  ScreenBand last_{-1, -1};
};

}  // namespace calmora
