/*
 * Finds the two cards once and keeps references to them, then measures the free height from their
 * corners whenever asked. The split keeps the scene search out of the repeated measuring.
 */
#include "game/toys/common/screen_band.h"

#include "engine/render/components/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/views/banner_ad_view.h"

#include <algorithm>
#include <string_view>

namespace calmora {
namespace {

namespace ui = eng::ui;

// Depth first, starting with `t` itself: the first match wins, and null means there is none.
eng::Transform* findIn(eng::Transform& t, std::string_view name) {
  if (t.gameObject().name() == name) return &t;
  for (int i = 0; i < t.childCount(); ++i)
    if (eng::Transform* hit = findIn(*t.child(i), name)) return hit;
  return nullptr;
}

}  // namespace

ScreenCards findScreenCards(eng::GameObject& toyRoot) {
  ScreenCards cards;
  if (eng::Transform* card = findIn(toyRoot.transform(), "RelaxCard")) cards.meter = &ui::rectOf(card->gameObject());
  if (auto* banner = toyRoot.world().findObjectOfType<BannerAdView>())
    if (ui::RectTransform* panel = banner->panel.get())
      if (eng::Transform* strip = panel->transform().find("Strip")) cards.banner = &ui::rectOf(strip->gameObject());
  return cards;
}

ScreenBand freeScreenBand(const ScreenCards& cards) {
  const float h = static_cast<float>(eng::Screen::height());
  if (h <= 0) return {};
  // Starts from the full height; a missing or hidden card takes nothing away.
  float top = h, bottom = 0;
  if (ui::RectTransform* r = cards.meter.get(); r && r->gameObject().activeInHierarchy())
    for (const eng::Vec3& c : r->worldCorners()) top = std::min(top, c.y);
  if (ui::RectTransform* r = cards.banner.get(); r && r->gameObject().activeInHierarchy())
    for (const eng::Vec3& c : r->worldCorners()) bottom = std::max(bottom, c.y);
  // On a height of 2000, a meter reaching down to 1700 gives (1700 - 30) / 2000 = 0.835. With no
  // card showing, the margin still applies, giving 0.015 to 0.985. The clamps leave at least 0.3
  // of the height free, however large the cards are.
  return {std::clamp((bottom + 0.015f * h) / h, 0.0f, 0.3f), std::clamp((top - 0.015f * h) / h, 0.6f, 1.0f)};
}

}  // namespace calmora
