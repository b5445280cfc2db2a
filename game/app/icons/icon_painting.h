#pragma once
// Icons without the wait: the sprites come at once on blank textures of their final size, and
// each picture is painted on the context's background worker (or read back from the data
// folder's cache of an earlier start) and lands on its texture a frame or so later.
#include <filesystem>
#include <span>
#include <string>

#include "game/app/icons/icon_catalogue.h"

namespace calmora::icons {

eng::Resources::SpriteList paintSpritesInBackground(std::span<const IconEntry> entries, int width);

// Where painted icons are kept between starts: one folder per version of the painting code,
// under `dataFolder` (empty when there is no data folder).
std::filesystem::path iconCacheFolder(const std::filesystem::path& dataFolder);
// Cached pixels of one icon: false when missing, of another size or damaged.
bool readCachedIcon(const std::filesystem::path& file, int width, int height, std::span<eng::Rgba8> out);
bool writeCachedIcon(const std::filesystem::path& file, int width, int height, std::span<const eng::Rgba8> pixels);

}  // namespace calmora::icons
