#pragma once
// The glass the logo flies over, stretched to fill the view at its depth whenever the window
// changes shape.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Camera;
class SpriteRenderer;
}  // namespace eng

namespace calmora {

class LogoScreen : public eng::Component {
  ENG_COMPONENT(LogoScreen)
 public:
  eng::Ref<eng::Camera> cam;
  eng::Ref<eng::SpriteRenderer> glass;
  void start() override { fit(); }
  void postUpdate() override { fit(); }
  void fit();

 private:
  float lastW_ = -1, lastH_ = -1;
  eng::Vec3 lastCam_;  // the camera refits itself to the window too
};

}  // namespace calmora
