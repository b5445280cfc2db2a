/*
 * Keeps the glass covering the view: when the window size or camera position differs from the last
 * fit, two opposite screen corners are projected onto the plane at the glass's depth, and the
 * sprite is centred and scaled between them.
 */
#include "game/toys/calm/bounce_logo/logo_screen.h"

#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "game/toys/common/toy_space.h"

#include <cmath>

namespace calmora {

void LogoScreen::fit() {
  eng::Camera* c = cam ? cam.get() : eng::Camera::main();
  eng::SpriteRenderer* g = glass.get();
  if (!c || !g || !g->sprite) return;
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  const eng::Vec3 camAt = c->transform().position();
  if (w == lastW_ && h == lastH_ && camAt == lastCam_) return;
  const eng::Vec3 at = g->transform().position();
  const auto lo = screenToPlane(*c, {0, 0}, at), hi = screenToPlane(*c, {w, h}, at);
  if (!lo || !hi) return;
  // Stored only after both corners were found, so a failed fit is tried again on the next call.
  lastW_ = w, lastH_ = h, lastCam_ = camAt;
  const eng::Vec2 size = g->sprite->bounds();
  // A little over the edges, so no sliver of the backdrop shows at a corner.
  const float sx = std::abs(hi->x - lo->x) * 1.04f / size.x, sy = std::abs(hi->y - lo->y) * 1.04f / size.y;
  g->transform().setPosition({(lo->x + hi->x) / 2, (lo->y + hi->y) / 2, at.z});
  g->transform().setLocalScale({sx, sy, 1});
}

}  // namespace calmora
