#pragma once
// Keeps its canvas on the current camera: toy scenes bring their own, so the first camera in
// the scene is taken again every frame. The hub enables every one of these on each return.
#include "engine/scene/component.h"

namespace eng {
class Camera;
class World;
}  // namespace eng
namespace eng::ui {
class Canvas;
}

namespace calmora {

class FindCamCanvas : public eng::Component {
  ENG_COMPONENT(FindCamCanvas)
 public:
  void update() override;
  // Enables every FindCamCanvas of the world, inactive ones included.
  static void EnableAll(eng::World& world);
  // Puts the canvas in front of `camera` (a camera canvas, so its objects have world places
  // near the camera's) and keeps it on the current camera from then on.
  static FindCamCanvas& Attach(eng::ui::Canvas& canvas, eng::Camera& camera);
};

}  // namespace calmora
