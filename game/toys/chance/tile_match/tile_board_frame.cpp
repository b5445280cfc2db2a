/*
 * Measures the free band of the screen between the cards above and the banner strip below, then
 * searches for the camera distance at which the tray just fills it. The band is measured in
 * postUpdate, but the search runs only when the window size or the band has changed. It tries both
 * orientations, and the light and the tile pictures are turned to match the chosen one.
 */
#include "game/toys/chance/tile_match/tile_board_frame.h"

#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/views/banner_ad_view.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calmora {

namespace ui = eng::ui;
using eng::Vec3;

eng::Quat TileBoardFrame::faceUp() { return eng::Quat::fromToRotation(Vec3::back(), Vec3::up()); }

// When no banner strip is found, below keeps its value; while that is null, the band starts just
// above the screen's bottom edge.
void TileBoardFrame::start() {
  if (auto* banner = world().findObjectOfType<BannerAdView>())
    if (ui::RectTransform* panel = banner->panel.get())
      if (eng::Transform* strip = panel->transform().find("Strip")) below = &ui::rectOf(strip->gameObject());
}

void TileBoardFrame::postUpdate() {
  eng::Camera* cam = camera.get();
  if (!cam) return;
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  if (w <= 0 || h <= 0) return;
  float top = h;
  for (const auto& ref : above)
    if (ui::RectTransform* r = ref.get(); r && r->gameObject().activeInHierarchy())
      for (const Vec3& c : r->worldCorners()) top = std::min(top, c.y);
  float bottom = 0;
  if (ui::RectTransform* r = below.get(); r && r->gameObject().activeInHierarchy())
    for (const Vec3& c : r->worldCorners()) bottom = std::max(bottom, c.y);
  // Limits are fractions of the height with a 2% gap: for h 1000 and a card reaching down to 850,
  // (850 - 20) / 1000 gives 0.83. The two clamps meet at 0.3, so the limits can't cross.
  const float topLimit = std::clamp((top - 0.02f * h) / h, 0.3f, 1.0f);
  const float bottomLimit = std::clamp((bottom + 0.02f * h) / h, 0.02f, 0.3f);
  // Changing pitch or traySize alone doesn't cause a new framing.
  if (w == lastW_ && h == lastH_ && topLimit == lastTop_ && bottomLimit == lastBottom_) return;
  lastW_ = w;
  lastH_ = h;
  lastTop_ = topLimit;
  lastBottom_ = bottomLimit;
  // Whichever way round shows the tiles bigger.
  float along = frame(*cam, 0, bottomLimit, topLimit), across = frame(*cam, 90, bottomLimit, topLimit);
  // The quarter turn must bring the camera over 5% closer: with along at 20, across has to be
  // under 19. The trials left the camera at yaw 90, hence the call that follows.
  float yaw = across < along * 0.95f ? 90 : 0;
  frame(*cam, yaw, bottomLimit, topLimit);
  const eng::Quat turn = eng::Quat::euler({0, yaw, 0});
  // Built from the stored rotation, not the current one, so repeated turns don't add up.
  if (auto* l = light.get()) l->transform().setRotation(turn * lightRotation);
  const eng::Quat up = turn * faceUp();
  for (auto& ref : faces)
    if (eng::GameObject* f = ref.get()) f->transform().setLocalRotation(up);
}

// Places the camera, looking down at `yaw`, at the distance where the tray's corners fill the
// free band, its middle in the band's middle; returns that distance.
float TileBoardFrame::frame(eng::Camera& cam, float yaw, float bottom, float top) {
  const eng::Quat rot = eng::Quat::euler({pitch, yaw, 0});
  const Vec3 fwd = rot * Vec3::forward(), up = rot * Vec3::up();
  const Vec3 half{traySize.x / 2 + 0.1f, 0.2f, traySize.z / 2 + 0.1f};
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[static_cast<std::size_t>(i)] =
        centre + Vec3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
  const float side = 0.04f, band = top - bottom;
  Vec3 target = centre;
  float distance = 80;
  // Moving the look point changes the perspective and with it the fitting distance, so each pass
  // works out both again.
  for (int pass = 0; pass < 3; ++pass) {
    float lo = 4, hi = 80;
    // Halves the range 4 to 80 thirty times; hi ends as the nearest distance found to fit, or
    // stays 80 when none does.
    for (int it = 0; it < 30; ++it) {
      float d = 0.5f * (lo + hi);
      cam.transform().setPositionAndRotation(target - fwd * d, rot);
      eng::CameraMath m = cam.math();
      float minX = 1, maxX = 0, minY = 1, maxY = 0;
      for (const Vec3& c : corners) {
        Vec3 v = m.worldToViewportPoint(c);
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
      }
      bool fits = maxX - minX <= 1 - 2 * side && maxY - minY <= band;
      (fits ? hi : lo) = d;
    }
    distance = hi;
    cam.transform().setPositionAndRotation(target - fwd * distance, rot);
    eng::CameraMath m = cam.math();
    float minY = 1, maxY = 0;
    for (const Vec3& c : corners) {
      Vec3 v = m.worldToViewportPoint(c);
      minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // Shift the look point so the tray's middle sits in the middle of the band.
    float shift = (bottom + top) / 2 - (minY + maxY) / 2;
    // Height of the view at the look point: at distance 20 and 34 degrees it is about 12.2, so a
    // shift of 0.1 lowers the target by 1.22 and the tray rises in the picture.
    float viewHeight = 2 * distance * std::tan(cam.fieldOfView * 0.5f * 3.14159265f / 180);
    target = target - up * (shift * viewHeight);
  }
  return distance;
}

}  // namespace calmora
