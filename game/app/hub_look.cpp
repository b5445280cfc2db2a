/*
 * Builds the shared pieces from which the hub's screens are put together. Icons are looked up by
 * name and may be missing, so iconButton() falls back to text and other callers must handle a null
 * sprite too. The pill is painted at run time instead of being loaded.
 */
#include "game/app/hub_look.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/widgets.h"

namespace calmora::look {

std::shared_ptr<eng::Sprite> uiIcon(std::string_view name) {
  // A linear search on each call: the first sprite with the name wins, and null entries are
  // skipped.
  for (const auto& s : eng::Resources::loadAllSprites("UiIcons"))
    if (s && s->name == name) return s;
  return nullptr;
}

std::shared_ptr<eng::Sprite> pillSprite(eng::Color fill) {
  auto tex = std::make_shared<eng::Texture2D>(128, 64);
  eng::paint::Painter p(*tex);
  p.clear();
  // The 1 pixel inset leaves room for smooth edges, and a radius of 31 is half the 62 height,
  // which makes the ends fully round.
  p.fill(eng::paint::Path::roundedRect({1, 1, 126, 62}, 31), eng::paint::Brush(fill));
  tex->apply();
  // Sliced with round ends, so it stretches to any tab width.
  return eng::Sprite::fromTexture(tex, 100, {32, 32, 32, 32});
}

eng::ui::Button& iconButton(std::string name, eng::Transform& parent, std::string_view icon, std::string_view fallback,
                            float size) {
  const auto& pal = theme::palette();
  auto& bg = eng::ui::makeImage(name, parent, pal.surface, eng::ui::shapes::circle());
  eng::ui::rectOf(bg.gameObject()).setSizeDelta({size, size});
  auto& button = bg.gameObject().addComponent<eng::ui::Button>();
  button.colors = theme::buttonColors();
  if (auto sprite = uiIcon(icon)) {
    auto& img = eng::ui::makeImage("Icon", bg.transform(), eng::Color::white(), sprite);
    // Touches must reach the round background, which carries the button.
    img.raycastTarget = false;
    eng::ui::rectOf(img.gameObject()).setSizeDelta({size * 0.62f, size * 0.62f});
  } else {
    auto& t = themed::makeLabel("Icon", bg.transform(), fallback, size * 0.42f, pal.ink, eng::ui::TextAnchor::MiddleCenter);
    eng::ui::rectOf(t.gameObject()).stretchToParent();
  }
  return button;
}

eng::ui::Image& popupCard(std::string name, eng::Transform& canvas, float width, float height) {
  const auto& pal = theme::palette();
  // The given name goes to the backdrop; the card itself is named "Card" in every popup.
  auto& dim = eng::ui::makeImage(name, canvas, eng::Color{0.16f, 0.12f, 0.10f, 0.45f});
  eng::ui::rectOf(dim.gameObject()).stretchToParent();
  auto& card = themed::makePanel("Card", dim.transform(), pal.surface);
  eng::ui::placeAt(eng::ui::rectOf(card.gameObject()), {0.5f, 0.5f}, {0, 0}, {width, height});
  return card;
}

}  // namespace calmora::look
