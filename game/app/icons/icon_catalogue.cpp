/*
 * Joins the family tables into two lists, looks entries up by name and paints an entry onto a new
 * texture. The folder callbacks go to paintSpritesInBackground, which comes back to paintSprites
 * when there is no current context; on both routes the drawing itself is done by paintIcon.
 */
#include "game/app/icons/icon_catalogue.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "game/app/icons/icon_families.h"
#include "game/app/icons/icon_kit.h"
#include "game/app/icons/icon_painting.h"

namespace calmora::icons {
namespace {

std::vector<IconEntry> joined(std::initializer_list<std::span<const IconEntry>> parts) {
  std::vector<IconEntry> all;
  for (auto part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

// Joined on the first call and kept for the life of the program, so spans and entry pointers taken
// from it stay valid.
std::span<const IconEntry> toyIcons() {
  static const std::vector<IconEntry> all =
      joined({fidgetIcons(), foodIcons(), smashIcons(), chanceIcons(), calmIcons(), ballIcons()});
  return all;
}

std::span<const IconEntry> uiIcons() {
  static const std::vector<IconEntry> all = joined({hubIcons(), hubSettingIcons()});
  return all;
}

const IconEntry* findIcon(std::span<const IconEntry> entries, std::string_view name) {
  for (const IconEntry& e : entries)
    if (name == e.name) return &e;
  return nullptr;
}

std::shared_ptr<eng::Texture2D> paintIcon(const IconEntry& entry, int width) {
  // An aspect of 0.5 at width 128 gives 64 rows; a very flat icon still gets one.
  int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * entry.aspect)));
  auto tex = std::make_shared<eng::Texture2D>(width, height);
  eng::paint::Painter painter(*tex);
  float s = static_cast<float>(width) / kDesign;
  // The scale must be set before the Kit is built, because the Kit records the painter's transform
  // as its design space.
  painter.scale(s, s);
  Kit kit(painter);
  entry.paint(kit);
  tex->apply();
  return tex;
}

eng::Resources::SpriteList paintSprites(std::span<const IconEntry> entries, int width) {
  eng::Resources::SpriteList out;
  out.reserve(entries.size());
  for (const IconEntry& e : entries) {
    auto sprite = eng::Sprite::fromTexture(paintIcon(e, width));
    sprite->name = e.name;
    out.push_back(std::move(sprite));
  }
  return out;
}

void registerIconFolders() {
  eng::Resources::addSpriteFolder("IconGames", [] { return paintSpritesInBackground(toyIcons(), kIconPixels); });
  eng::Resources::addSpriteFolder("UiIcons", [] { return paintSpritesInBackground(uiIcons(), kUiPixels); });
}

}  // namespace calmora::icons
