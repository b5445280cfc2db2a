/*
 * Turns screen positions into places in the toy's world and tells what a finger is on.
 * `visibleHalfWidth` measures by sending the screen's two side edges through `screenToPlane`, and
 * `beganOver` adds the first-frame test to `isOver`.
 */
#include "game/toys/common/toy_space.h"

#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"

#include <algorithm>
#include <cmath>

namespace calmora {

std::optional<eng::Vec3> screenToPlane(const eng::Camera& camera, eng::Vec2 screen, eng::Vec3 point, eng::Vec3 normal) {
  const eng::Ray ray = camera.screenPointToRay(screen);
  const float along = eng::dot(ray.direction, normal);
  // A ray almost parallel to the plane would make the division below blow up.
  if (std::abs(along) < 1e-6f) return std::nullopt;
  // From z -10 looking along +z at a plane through 0, this is 10 / 1 = 10; a negative value means
  // the plane is behind the ray's start.
  const float t = eng::dot(point - ray.origin, normal) / along;
  if (t < 0) return std::nullopt;
  return ray.getPoint(t);
}

float visibleHalfWidth(const eng::Camera* camera, eng::Vec3 point, float fallback) {
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  if (!camera || w <= 0 || h <= 0) return fallback;
  // Taken at mid-height; crossings at x -3 and 3 give a half width of 3.
  auto left = screenToPlane(*camera, {0, h / 2}, point);
  auto right = screenToPlane(*camera, {w, h / 2}, point);
  if (!left || !right) return fallback;
  return std::abs(right->x - left->x) / 2;
}

eng::Vec2 toViewport(eng::Vec2 pixels) {
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  return {w > 0 ? pixels.x / w : 0, h > 0 ? pixels.y / h : 0};
}

int screenRatio() {
  const int w = eng::Screen::width();
  // Whole-number division: 1920 x 1080 gives 0, raised to 1.
  return w > 0 ? std::max(1, eng::Screen::height() / w) : 1;
}

bool isOver(const ToyFinger& finger, const eng::Transform& object) {
  // Climbs from the touched transform through its parents, so a hit on a child counts for
  // `object`.
  for (const eng::Transform* t = finger.over; t; t = t->parent())
    if (t == &object) return true;
  return false;
}

bool beganOver(const ToyFinger& finger, const eng::Transform& object) { return finger.began && isOver(finger, object); }

const ToyFinger* firstFinger(const ToyPlay* play) {
  if (!play) return nullptr;
  for (const ToyFinger& f : play->fingers())
    if (!f.canceled) return &f;
  return nullptr;
}

}  // namespace calmora
