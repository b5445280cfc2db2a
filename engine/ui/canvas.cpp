/*
 * Gives each UI tree its mode, scale and pose. Mode, scale and reference density are read from the
 * root canvas, found by walking up the parents on each call, so a nested canvas needs no copies of
 * them. place() writes the root's scale_, which scaleFactor() then returns for the whole tree, so
 * the scale is only as fresh as the last place().
 */
#include "engine/ui/canvas.h"

#include "engine/core/math/angles.h"
#include "engine/render/components/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <cmath>

namespace eng::ui {

void Canvas::onEnable() {
  EventSystem::current();  // a drawn canvas takes pointers without further set-up
  if (auto* s = UiSystem::current()) s->add(this);
}

void Canvas::onDisable() {
  if (auto* s = UiSystem::find()) s->remove(this);
}

// Disabled or inactive canvases above are skipped, so a canvas whose canvas ancestors are all off
// counts as a root.
bool Canvas::isRootCanvas() const {
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->gameObject().getComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
  return true;
}

// Walks all the way up and keeps the last enabled canvas seen, which is the outermost one, or this
// canvas if there is none above.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->gameObject().getComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
  return root;
}

RenderMode Canvas::effectiveMode() {
  Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera)
    return RenderMode::ScreenSpaceOverlay;
  return root->renderMode;
}

// Recurses through the nearest enabled canvas above, so an override halfway up also applies to the
// canvases below it.
int Canvas::effectiveSortingOrder() {
  if (overrideSorting) return sortingOrder;
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->gameObject().getComponent<Canvas>(); c && c->isActiveAndEnabled())
      return c->effectiveSortingOrder();
  return sortingOrder;
}

float Canvas::scaleFactor() {
  Canvas* root = rootCanvas();
  return root->scale_;
}

float Canvas::referencePixelsPerUnit() {
  Canvas* root = rootCanvas();
  auto* scaler = root->getComponent<CanvasScaler>();
  return scaler && scaler->referencePixelsPerUnit > 0 ? scaler->referencePixelsPerUnit : 100;
}

// One world unit is one pixel: on a 1080 x 1920 screen the half height is 960 and the camera sits
// at (540, 960), so the view spans 0..1080 by 0..1920.
CameraMath Canvas::overlayMath() {
  CameraMath m;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  m.projection = Projection::Orthographic;
  m.orthographicSize = h * 0.5f;
  m.nearClip = 0.01f;
  m.farClip = 20000;
  m.targetSize = {w, h};
  m.setPose({w * 0.5f, h * 0.5f, -10000}, Quat::identity());
  return m;
}

bool Canvas::eventMath(CameraMath& out) {
  switch (effectiveMode()) {
    case RenderMode::ScreenSpaceOverlay:
      out = overlayMath();
      return true;
    case RenderMode::ScreenSpaceCamera:
      // The camera is set here, because effectiveMode() turns a camera canvas without one into an
      // overlay.
      out = rootCanvas()->worldCamera->math();
      return true;
    case RenderMode::WorldSpace: {
      Camera* cam = rootCanvas()->worldCamera.get();
      if (!cam) cam = Camera::main();
      if (!cam) return false;
      out = cam->math();
      return true;
    }
  }
  return false;
}

namespace {
// Writes a world pose only when it differs, so a still canvas does not stamp its subtree.
void setWorldPose(Transform& t, Vec3 pos, Quat rot, float scale) {
  Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::one();
  // A parent scale of nearly zero counts as 1, which avoids dividing by zero. Otherwise a wanted
  // scale of 2 under a parent of 0.5 gives a local scale of 4.
  auto safe = [](float s) { return std::fabs(s) > 1e-12f ? s : 1.0f; };
  Vec3 ls{scale / safe(parentScale.x), scale / safe(parentScale.y), scale / safe(parentScale.z)};
  if ((t.position() - pos).sqrMagnitude() > 1e-10f) t.setPosition(pos);
  Quat cur = t.rotation();
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  if (std::fabs(dot(cur, rot)) < 1 - 1e-7f) t.setRotation(rot);
  if ((t.localScale() - ls).sqrMagnitude() > 1e-14f) t.setLocalScale(ls);
}
}  // namespace

void Canvas::place() {
  RectTransform& rt = rectOf(gameObject());
  if (!isRootCanvas()) return;
  auto* scaler = getComponent<CanvasScaler>();
  RenderMode mode = effectiveMode();
  if (mode == RenderMode::WorldSpace) {
    scale_ = 1;
    rt.setRootSize(false, {});
    return;
  }
  float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  Rect pixels{0, 0, sw, sh};
  Camera* cam = mode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  if (cam) pixels = {cam->rect.x * sw, cam->rect.y * sh, cam->rect.width * sw, cam->rect.height * sh};
  // At least one pixel each way keeps the divisions by the height below finite.
  if (pixels.width < 1) pixels.width = 1;
  if (pixels.height < 1) pixels.height = 1;
  scale_ = scaler ? scaler->scaleFor(pixels.size()) : 1.0f;
  rt.setRootSize(true, pixels.size() / scale_);
  Vec2 pivotPx = pixels.position() + pixels.size() * rt.pivot();
  if (!cam) {
    setWorldPose(transform(), {pivotPx.x, pivotPx.y, 0}, Quat::identity(), scale_);
    return;
  }
  CameraMath m = cam->math();
  float d = planeDistance;
  // World height of one pixel at the canvas plane. With a perspective camera of 60 degrees, a
  // distance of 100 and 1000 pixels, that is 2 * 100 * 0.577 / 1000 = 0.115.
  float unitsPerPixel = m.projection == Projection::Orthographic
                            ? 2 * m.orthographicSize / pixels.height
                            : 2 * d * std::tan(m.fieldOfView * 0.5f * kDeg2Rad) / pixels.height;
  Vec3 pos = m.screenToWorldPoint({pivotPx.x, pivotPx.y, d});
  setWorldPose(transform(), pos, m.rotation, unitsPerPixel * scale_);
}

}  // namespace eng::ui
