#pragma once
// Keeps the tile match's tray framed between the on-screen cards (relax meter and counter above,
// the hub's banner below) on any window shape, seen from above at a slant. A wide window sees the
// board from its long side, turned a quarter, with the pictures and the light turned along.
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <vector>

namespace eng {
class Camera;
}
namespace eng::ui {
class RectTransform;
}

namespace calmora {

class TileBoardFrame : public eng::Component {
  ENG_COMPONENT(TileBoardFrame)
 public:
  eng::Vec3 centre;          // of the tray
  eng::Vec3 traySize{1, 1, 1};
  float pitch = 58;          // degrees the camera looks down
  eng::Ref<eng::Camera> camera;
  eng::Ref<eng::GameObject> light;
  eng::Quat lightRotation;                              // seen from the board's short side
  std::vector<eng::Ref<eng::ui::RectTransform>> above;  // cards the tray stays under
  eng::Ref<eng::ui::RectTransform> below;               // the hub's banner strip, when it has one
  std::vector<eng::Ref<eng::GameObject>> faces;         // the tiles' pictures, turned with the view

  // A picture's rotation on its tile, seen from the board's short side.
  static eng::Quat faceUp();

  void start() override;
  void postUpdate() override;

 private:
  float frame(eng::Camera& cam, float yaw, float bottom, float top);
  float lastW_ = 0, lastH_ = 0, lastTop_ = 0, lastBottom_ = 0;
};

}  // namespace calmora
