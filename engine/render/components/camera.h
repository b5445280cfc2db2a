#pragma once
// A camera on a scene object: its pose is the object's transform.
#include "engine/core/math/color.h"
#include "engine/render/camera_math.h"
#include "engine/render/render_frame.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace eng {

class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  void onEnable() override;
  void onDisable() override;
  Projection projection = Projection::Perspective;
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0, 0, 1, 1};
  float depth = 0;
  ClearFlags clearFlags = ClearFlags::Color;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  uint32_t cullingMask = 0xffffffffu;
  std::shared_ptr<Material> postEffect;  // full-screen pass after this camera, or none
  bool orthographic() const { return projection == Projection::Orthographic; }
  void setOrthographic(bool o) { projection = o ? Projection::Orthographic : Projection::Perspective; }

  // The first active, enabled camera tagged "MainCamera", or none.
  static Camera* main();
  // Every active, enabled camera in creation order.
  static std::vector<Camera*> allCameras();

  // Math for the current pose and screen size (offsets such as camera shake included).
  CameraMath math() const;
  Vec3 worldToScreenPoint(Vec3 p) const { return math().worldToScreenPoint(p); }
  Vec3 worldToViewportPoint(Vec3 p) const { return math().worldToViewportPoint(p); }
  Vec3 screenToWorldPoint(Vec3 p) const { return math().screenToWorldPoint(p); }
  Vec3 viewportToWorldPoint(Vec3 p) const { return math().viewportToWorldPoint(p); }
  Vec3 screenToViewportPoint(Vec3 p) const { return math().screenToViewportPoint(p); }
  Vec3 viewportToScreenPoint(Vec3 p) const { return math().viewportToScreenPoint(p); }
  Ray screenPointToRay(Vec2 p) const { return math().screenPointToRay(p); }
  Ray viewportPointToRay(Vec2 p) const { return math().viewportPointToRay(p); }
  float aspect() const { return math().aspect(); }
  int pixelWidth() const;
  int pixelHeight() const;

  // Additive pose offsets applied when rendering only (shakes never disturb scripted moves).
  Vec3 renderPositionOffset;
  Vec3 renderRotationOffset;  // Euler degrees

  RenderCamera toRenderCamera() const;
};

}  // namespace eng
