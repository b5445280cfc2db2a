/*
 * Builds sprites whose pixels arrive later, and keeps the painted pixels on disk. A job first
 * tries the cache file, otherwise paints through paintIcon and tries to store the result; its
 * second callback copies the pixels to the texture. The two callbacks share one pixel buffer, and
 * the texture is touched only by the second. A cache file is a 12-byte header followed by the raw
 * pixels.
 */
#include "game/app/icons/icon_painting.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/loop/background_jobs.h"
#include "engine/storage/files.h"
#include "engine/storage/persistent_path.h"
#include "icon_paint_version.h"

namespace calmora::icons {
namespace {

constexpr char kMagic[4] = {'C', 'I', 'C', '1'};
constexpr std::size_t kHeader = 12;  // magic, width, height (little-endian 32-bit)

// Must round exactly as paintIcon does: the worker copies the whole painted texture into a buffer
// sized from this height.
int heightFor(const IconEntry& e, int width) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * e.aspect)));
}

void putU32(std::string& s, std::uint32_t v) {
  // Lowest byte first, so 256 is stored as 0, 1, 0, 0 on any platform.
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
std::uint32_t getU32(const char* p) {
  std::uint32_t v = 0;
  // The step through unsigned char stops bytes of 0x80 and above from being sign-extended into the
  // higher bits.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}

}  // namespace

std::filesystem::path iconCacheFolder(const std::filesystem::path& dataFolder) {
  // An empty result tells paintSpritesInBackground to skip both reading and writing the cache.
  if (dataFolder.empty()) return {};
  return dataFolder / "icon-cache" / kIconPaintVersion;
}

bool readCachedIcon(const std::filesystem::path& file, int width, int height, std::span<eng::Rgba8> out) {
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (out.size() * 4 != bytes) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  auto data = eng::files::readAll(file, kHeader + bytes);
  // The size must match exactly, 12 + 256 * 256 * 4 = 262156 bytes for a square toy icon, before
  // the header fields are read. `out` is written only once all checks pass, so after a false the
  // caller can paint into it.
  if (!data || data->size() != kHeader + bytes || std::memcmp(data->data(), kMagic, 4) != 0 ||
      getU32(data->data() + 4) != static_cast<std::uint32_t>(width) || getU32(data->data() + 8) != static_cast<std::uint32_t>(height))
    return false;
  std::memcpy(out.data(), data->data() + kHeader, bytes);
  return true;
}

bool writeCachedIcon(const std::filesystem::path& file, int width, int height, std::span<const eng::Rgba8> pixels) {
  std::string bytes(kMagic, 4);
  putU32(bytes, static_cast<std::uint32_t>(width));
  putU32(bytes, static_cast<std::uint32_t>(height));
  bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(eng::Rgba8));
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // The error code is tested, not the return value of create_directories, which is also false when
  // the folder already exists.
  return !ec && eng::files::writeAtomic(file, bytes);
}

eng::Resources::SpriteList paintSpritesInBackground(std::span<const IconEntry> entries, int width) {
  eng::Context* ctx = eng::Context::current();
  if (!ctx) return paintSprites(entries, width);
  auto& jobs = ctx->system<eng::BackgroundJobs>();
  const std::filesystem::path cache = iconCacheFolder(eng::PersistentPath::get());
  eng::Resources::SpriteList out;
  out.reserve(entries.size());
  for (const IconEntry& e : entries) {
    const int height = heightFor(e, width);
    auto target = std::make_shared<eng::Texture2D>(width, height);
    auto sprite = eng::Sprite::fromTexture(target);
    sprite->name = e.name;
    out.push_back(std::move(sprite));
    // Owned by both callbacks, so the buffer outlives this loop and is freed after the last of
    // them is gone.
    auto pixels = std::make_shared<std::vector<eng::Rgba8>>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The width is part of the name, as in DARTS-256.rgba, so one icon at two sizes gets two
    // files.
    const std::filesystem::path file = cache.empty() ? cache : cache / (std::string(e.name) + "-" + std::to_string(width) + ".rgba");
    // Entries live in static tables, so the worker may keep a pointer to one.
    const IconEntry* entry = &e;
    jobs.run(
        [entry, width, height, pixels, file] {
          if (!file.empty() && readCachedIcon(file, width, height, *pixels)) return;
          auto painted = paintIcon(*entry, width);
          std::copy(painted->pixels().begin(), painted->pixels().end(), pixels->begin());
          // A failed write costs only a repaint on a later start; the pixels are already in the
          // buffer and still reach the texture.
          if (!file.empty() && !writeCachedIcon(file, width, height, *pixels))
            eng::log::warn("Icon cache: could not keep {}", file.string());
        },
        [target, pixels, width, height] {
          target->setPixels(0, 0, width, height, *pixels);
          target->apply();
        });
  }
  return out;
}

}  // namespace calmora::icons
