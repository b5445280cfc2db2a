#pragma once
// The game's painted pictures: one icon per toy (sprite folder "IconGames", named by the toy id
// in upper case) and the hub's interface pictures (sprite folder "UiIcons").
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"

namespace calmora::icons {

class Kit;

struct IconEntry {
  const char* name;
  void (*paint)(Kit&);
  // Height over width; the design space is 256 wide and 256 * aspect tall.
  float aspect = 1;
};

inline constexpr int kIconPixels = 256;  // toy icons
inline constexpr int kUiPixels = 128;    // interface pictures, by width

std::span<const IconEntry> toyIcons();
std::span<const IconEntry> uiIcons();
// Null when no entry has that exact name.
const IconEntry* findIcon(std::span<const IconEntry> entries, std::string_view name);

// One picture on a transparent texture `width` pixels wide (and width * aspect tall).
std::shared_ptr<eng::Texture2D> paintIcon(const IconEntry& entry, int width = kIconPixels);
eng::Resources::SpriteList paintSprites(std::span<const IconEntry> entries, int width);

// Registers the folders "IconGames" and "UiIcons"; they are painted on first load.
void registerIconFolders();

}  // namespace calmora::icons
