/*
 * Fits four box colliders round the free part of the screen. start finds the cards, then fit runs
 * there and after each update, doing its work only when the window size or the free band has
 * changed. It projects the band's corners onto the logo's plane, places the walls outside that
 * rectangle and pulls the logo back in if needed.
 */
#include "game/toys/calm/bounce_logo/logo_walls.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/toys/common/screen_band.h"
#include "game/toys/common/toy_space.h"

#include <algorithm>

namespace calmora {

void LogoWalls::start() {
  // The walls stand directly under the toy's root, which holds the meter.
  if (eng::Transform* p = transform().parent()) cards_ = findScreenCards(p->gameObject());
  fit();
}

void LogoWalls::fit() {
  eng::Camera* c = cam ? cam.get() : eng::Camera::main();
  if (!c) return;
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  const ScreenBand band = freeScreenBand(cards_);
  if (w == lastW_ && h == lastH_ && band == last_) return;
  lastW_ = w, lastH_ = h, last_ = band;

  const auto lo = screenToPlane(*c, {0, band.bottom * h}), hi = screenToPlane(*c, {w, band.top * h});
  if (!lo || !hi) return;
  min_ = {std::min(lo->x, hi->x), std::min(lo->y, hi->y)};
  max_ = {std::max(lo->x, hi->x), std::max(lo->y, hi->y)};
  const eng::Vec2 mid = (min_ + max_) * 0.5f, size = max_ - min_;
  const float t = thickness;
  auto place = [](eng::BoxCollider2D* wall, eng::Vec2 at, eng::Vec2 s) {
    if (!wall) return;
    wall->transform().setPosition({at.x, at.y, 0});
    wall->setSize(s);
  };
  // At thickness 2 the centre lies 1 unit outside the edge, so the inner face is on it. The extra
  // 2 * t of length makes the walls overlap at the corners.
  place(left.get(), {min_.x - t / 2, mid.y}, {t, size.y + 2 * t});
  place(right.get(), {max_.x + t / 2, mid.y}, {t, size.y + 2 * t});
  place(bottom.get(), {mid.x, min_.y - t / 2}, {size.x + 2 * t, t});
  place(top.get(), {mid.x, max_.y + t / 2}, {size.x + 2 * t, t});

  if (eng::Rigidbody2D* b = logo.get()) {
    eng::Vec2 p = b->position();
    // If the area is smaller than the logo, room is 0 and the clamp yields the centre instead of
    // crossed limits.
    const eng::Vec2 room{std::max(0.0f, size.x / 2 - logoHalf.x), std::max(0.0f, size.y / 2 - logoHalf.y)};
    const eng::Vec2 inside{std::clamp(p.x, mid.x - room.x, mid.x + room.x), std::clamp(p.y, mid.y - room.y, mid.y + room.y)};
    if (inside.x != p.x || inside.y != p.y) b->setPosition(inside);
  }
}

}  // namespace calmora
