#pragma once
// Camera projection and the conversions between world, screen and viewport space.
//
// Screen points are pixels of the whole render target with the origin at the bottom-left, y up.
// Viewport points run 0..1 across the camera's own rectangle, also from the bottom-left. The z of
// a screen/viewport point is the depth along the camera's forward axis in world units: a
// perspective camera maps depth 0 to its position and a negative depth to the point mirrored
// through it (extrapolated behind the camera).
#include "engine/core/math/mat4.h"
#include "engine/core/math/quat.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/render/frustum.h"

namespace eng {

enum class Projection : unsigned char { Perspective, Orthographic };

class CameraMath {
 public:
  Projection projection = Projection::Perspective;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the visible height
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Rect viewport{0, 0, 1, 1};      // normalised rectangle of the target
  Vec2 targetSize{1, 1};          // pixels of the render target

  Vec3 position{};
  Quat rotation{};

  void setPose(Vec3 pos, Quat rot) { position = pos; rotation = rot; }

  Rect pixelRect() const;
  float aspect() const;
  Vec3 forward() const { return rotation * Vec3::forward(); }
  Vec3 up() const { return rotation * Vec3::up(); }
  Vec3 right() const { return rotation * Vec3::right(); }

  Mat4 viewMatrix() const;        // world -> view (left-handed, looking along +Z)
  Mat4 projectionMatrix() const;  // view -> OpenGL clip space
  Mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }
  Frustum frustum() const { return Frustum::fromMatrix(viewProjection()); }

  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 worldToViewportPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 viewportToWorldPoint(Vec3 vp) const;
  Vec3 screenToViewportPoint(Vec3 screen) const;
  Vec3 viewportToScreenPoint(Vec3 vp) const;
  // Ray from the near plane through the point (perspective: from the camera position's side).
  Ray screenPointToRay(Vec2 screen) const;
  Ray viewportPointToRay(Vec2 vp) const;

 private:
  // Half extents of the view at depth 1 (perspective) or of the box (orthographic).
  Vec2 halfExtents() const;
};

}  // namespace eng
