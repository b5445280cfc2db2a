/*
 * Converts points between world, viewport and screen space directly from the pose and the half
 * extents of the view, without building a matrix. Viewport space is the meeting point: the
 * conversions between world and screen are chained through it, and screen rays become viewport
 * rays. The matrices use the same pixel rectangle for their aspect, so picking agrees with
 * drawing. Results are computed afresh on each call, so a changed field takes effect at once.
 */
#include "engine/render/camera_math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/angles.h"

namespace eng {

Rect CameraMath::pixelRect() const {
  return {viewport.x * targetSize.x, viewport.y * targetSize.y, viewport.width * targetSize.x,
          viewport.height * targetSize.y};
}

float CameraMath::aspect() const {
  Rect r = pixelRect();
  // A rectangle without height counts as square, which avoids dividing by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 CameraMath::viewMatrix() const { return Mat4::trs(position, rotation, Vec3::one()).inverseAffine(); }

Mat4 CameraMath::projectionMatrix() const {
  if (projection == Projection::Perspective) return Mat4::perspective(fieldOfView, aspect(), nearClip, farClip);
  Vec2 h = halfExtents();
  return Mat4::orthographic(-h.x, h.x, -h.y, h.y, nearClip, farClip);
}

Vec2 CameraMath::halfExtents() const {
  // At depth 1 a 60 degree view reaches tan(30) = 0.577 above and below the axis.
  float hy = projection == Projection::Perspective ? std::tan(fieldOfView * 0.5f * kDeg2Rad) : orthographicSize;
  return {hy * aspect(), hy};
}

Vec3 CameraMath::worldToViewportPoint(Vec3 world) const {
  Vec3 v = rotation.inverse() * (world - position);
  Vec2 h = halfExtents();
  float x = v.x / h.x, y = v.y / h.y;
  if (projection == Projection::Perspective) {
    // Points behind the camera project mirrored, as a projective divide would.
    float z = std::fabs(v.z) < 1e-7f ? (v.z < 0 ? -1e-7f : 1e-7f) : v.z;
    x /= z;
    y /= z;
  }
  // Depth is returned undivided because viewportToWorldPoint needs it to undo the perspective
  // divide.
  return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, v.z};
}

Vec3 CameraMath::viewportToWorldPoint(Vec3 vp) const {
  Vec2 h = halfExtents();
  float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
  // A perspective view widens with depth, an orthographic one does not.
  float scale = projection == Projection::Perspective ? vp.z : 1.0f;
  Vec3 v{nx * h.x * scale, ny * h.y * scale, vp.z};
  return position + rotation * v;
}

Vec3 CameraMath::screenToViewportPoint(Vec3 s) const {
  Rect r = pixelRect();
  // An axis of zero size maps to 0 instead of dividing by zero.
  return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vec3 CameraMath::viewportToScreenPoint(Vec3 vp) const {
  Rect r = pixelRect();
  return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vec3 CameraMath::worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vec3 CameraMath::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray CameraMath::viewportPointToRay(Vec2 vp) const {
  Vec3 a = viewportToWorldPoint({vp.x, vp.y, nearClip});
  if (projection == Projection::Perspective) return Ray(a, a - position);
  return Ray(a, forward());
}

Ray CameraMath::screenPointToRay(Vec2 screen) const {
  Vec3 vp = screenToViewportPoint({screen.x, screen.y, 0});
  return viewportPointToRay({vp.x, vp.y});
}

}  // namespace eng
