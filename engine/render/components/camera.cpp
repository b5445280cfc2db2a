/*
 * Turns the component's fields, its transform and the current screen size into projection math and
 * render data. Both go through math(); toRenderCamera() then adds the render offsets to its own
 * copy. Lookups ask the current render system and find nothing when there is none.
 */
#include "engine/render/components/camera.h"

#include "engine/render/components/render_system.h"
#include "engine/render/components/screen.h"
#include "engine/scene/world.h"

namespace eng {

Camera* Camera::main() {
  auto* rs = RenderSystem::current();
  if (!rs) return nullptr;
  for (Camera* c : rs->cameras())
    if (c->gameObject().compareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  auto* rs = RenderSystem::current();
  return rs ? rs->cameras() : std::vector<Camera*>{};
}

CameraMath Camera::math() const {
  CameraMath m;
  m.projection = projection;
  m.fieldOfView = fieldOfView;
  m.orthographicSize = orthographicSize;
  m.nearClip = nearClipPlane;
  m.farClip = farClipPlane;
  m.viewport = rect;
  m.targetSize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  m.setPose(transform().position(), transform().rotation());
  return m;
}

// The fraction is cut off: half of an 801 pixel screen gives 400.
int Camera::pixelWidth() const { return static_cast<int>(rect.width * static_cast<float>(Screen::width())); }
int Camera::pixelHeight() const { return static_cast<int>(rect.height * static_cast<float>(Screen::height())); }

RenderCamera Camera::toRenderCamera() const {
  CameraMath m = math();
  // Offsets enter only here, so math() and its conversions ignore them. The position offset is
  // along world axes; the rotation offset turns about the camera's own.
  m.setPose(m.position + renderPositionOffset, m.rotation * Quat::euler(renderRotationOffset));
  RenderCamera rc;
  rc.view = m.viewMatrix();
  rc.projection = m.projectionMatrix();
  rc.position = m.position;
  rc.forward = m.forward();
  rc.orthographic = orthographic();
  rc.viewport = rect;
  rc.clear = clearFlags;
  rc.clearColor = backgroundColor;
  rc.depth = depth;
  // Clears the overlay layer's bit, so even a full mask leaves out screen overlay items.
  rc.cullingMask = cullingMask & ~(1u << RenderSystem::kScreenOverlayLayer);
  rc.postEffect = postEffect.get();
  return rc;
}

}  // namespace eng
