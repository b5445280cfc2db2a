/*
 * Checks the painted icon set: that toys and icons match by name in both directions, that the
 * resources serve sprites of the expected sizes, and that each picture is drawn and differs from
 * the others. The later tests cover painting in the background, where sprites are handed out at
 * once and their pixels come from a worker or from cache files in the data folder, and then the
 * reading and writing of such files. The data folder has to be set before painting starts, and the
 * jobs finished before pixels are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>
#include <cctype>
#include <set>
#include <string>

#include "engine/render/paint/resample.h"
#include "engine/resources/resources.h"
#include "game/app/icons/builtin_assets.h"
#include "game/app/icons/icon_catalogue.h"
#include "game/app/icons/icon_painting.h"
#include "engine/loop/background_jobs.h"
#include "engine/loop/context.h"
#include "engine/storage/files.h"
#include "engine/storage/persistent_path.h"
#include "game/services/default_documents.h"

namespace calmora::icons {
namespace {

TEST(ToyIcons, OneIconPerCatalogueToyNamedByItsUpperCaseId) {
  std::set<std::string> ids;
  for (const auto& toy : builtInCatalogue()) {
    std::string id = toy.id;
    // The parameter is unsigned char because toupper() is undefined for negative values other than
    // EOF.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    ids.insert(id);
    EXPECT_NE(findIcon(toyIcons(), id), nullptr) << "no icon for " << id;
  }
  std::set<std::string> names;
  for (const IconEntry& e : toyIcons()) {
    EXPECT_TRUE(names.insert(e.name).second) << "duplicate " << e.name;
    EXPECT_TRUE(ids.count(e.name)) << "icon for a toy the catalogue lacks: " << e.name;
  }
}

TEST(ToyIcons, BuiltInAssetsComeFromResourcesPaintedOnce) {
  eng::Resources::reset();
  registerBuiltInAssets();
  auto ids = eng::Resources::loadText("Game_ID");
  ASSERT_TRUE(ids.has_value());
  EXPECT_NE(ids->find("\"POPIT\""), std::string::npos);
  auto icons = eng::Resources::loadAllSprites("IconGames");
  ASSERT_EQ(icons.size(), toyIcons().size());
  for (const auto& s : icons) {
    ASSERT_TRUE(s && s->texture());
    EXPECT_EQ(s->texture()->width(), kIconPixels);
    EXPECT_EQ(s->texture()->height(), kIconPixels);
  }
  // Compares the pointers and not the pixels, so a second load that painted the icon anew would
  // fail.
  EXPECT_EQ(eng::Resources::loadAllSprites("IconGames")[0], icons[0]);
  for (const char* name : {"STAR", "STAR_ON", "STAR_OFF", "HEART", "GEAR", "BACK", "LOCK", "VIDEO", "BADGE_NEW", "BADGE_HOT",
                           "SHUFFLE", "PLAY", "CLOSE", "CHECK", "WIFI_OFF", "FORTUNE_COOKIE", "FORTUNE_COOKIE_OPEN", "SOUND_ON",
                           "SOUND_OFF", "VIBRATION_ON", "VIBRATION_OFF", "LOGO"}) {
    auto s = eng::Resources::loadSprite(std::string("UiIcons/") + name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->texture()->width(), kUiPixels);
  }
  // This badge is half as high as it is wide, which is why the loop above checks widths only.
  EXPECT_EQ(eng::Resources::loadSprite("UiIcons/BADGE_NEW")->texture()->height(), kUiPixels / 2);
  eng::Resources::reset();
}

// Mean colour difference of two small thumbnails, 0..255.
double difference(const eng::Texture2D& a, const eng::Texture2D& b) {
  // Both textures must have the same size, since b is read at a's coordinates. The sum runs over
  // four channels, hence the 4.0 below: a single channel that is off by 24 everywhere gives 24 / 4
  // = 6, which the test below just refuses.
  double d = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      eng::Rgba8 p = a.getPixel(x, y), q = b.getPixel(x, y);
      d += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
    }
  return d / (4.0 * a.width() * a.height());
}

TEST(ToyIcons, EachShowsItsOwnMotifOnTheRoundedTile) {
  std::vector<eng::Texture2D> thumbs;
  for (const IconEntry& e : toyIcons()) {
    auto t = paintIcon(e, kIconPixels);
    EXPECT_EQ(t->getPixel(1, 1).a, 0) << e.name << ": tile corners are rounded off";
    EXPECT_EQ(t->getPixel(128, 128).a, 255) << e.name;
    // Something is drawn on the tile: the middle is far from one flat colour.
    double spread = 0;
    // The centre is the reference colour. The grid runs from 48 to 204 in steps of 4, so it takes
    // 40 x 40 samples of three channels, and a flat tile gives a spread of 0.
    eng::Rgba8 ref = t->getPixel(128, 128);
    for (int y = 48; y < 208; y += 4)
      for (int x = 48; x < 208; x += 4) {
        eng::Rgba8 p = t->getPixel(x, y);
        spread += std::abs(p.r - ref.r) + std::abs(p.g - ref.g) + std::abs(p.b - ref.b);
      }
    EXPECT_GT(spread / (40 * 40 * 3), 8) << e.name << " looks blank";
    // Small thumbnails keep the comparison of all pairs cheap: n icons take n(n-1)/2 passes over
    // 576 pixels.
    thumbs.push_back(eng::paint::resampled(*t, 24, 24));
  }
  // No two icons are the same picture.
  for (std::size_t i = 0; i < thumbs.size(); ++i)
    for (std::size_t j = i + 1; j < thumbs.size(); ++j)
      EXPECT_GT(difference(thumbs[i], thumbs[j]), 6) << toyIcons()[i].name << " vs " << toyIcons()[j].name;
}

}  // namespace
}  // namespace calmora::icons

namespace calmora::icons {
namespace {

// Gives a test its own folder and removes it with its content at the end. Only the name is made
// here; the folder appears with the first write into it.
struct TempDir {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("calmora-icons-" + std::to_string(std::random_device{}()));
  ~TempDir() {
    // The error_code form keeps a file system error from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

TEST(IconPainting, SpritesComeAtOnceAndTheirPicturesLandFromTheWorkerOrTheCache) {
  TempDir dir;
  const auto entries = toyIcons().subspan(0, 3);
  // Each call acts as one start of the game, with a fresh context on the same data folder, so the
  // second call can find the files the first one kept.
  auto paintInContext = [&] {
    eng::Context ctx;
    eng::PersistentPath::set(dir.path);
    auto sprites = paintSpritesInBackground(entries, 64);
    EXPECT_EQ(sprites.size(), entries.size());
    // Until the jobs are done a sprite may still lack its picture.
    ctx.system<eng::BackgroundJobs>().finishAll();
    std::vector<std::vector<eng::Rgba8>> out;
    for (const auto& s : sprites) out.emplace_back(s->texture()->pixels().begin(), s->texture()->pixels().end());
    return out;
  };
  auto first = paintInContext();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto direct = paintIcon(entries[i], 64);
    EXPECT_TRUE(std::equal(first[i].begin(), first[i].end(), direct->pixels().begin())) << entries[i].name;
  }
  // The second start reads what the first kept; a damaged file is painted again.
  const auto cache = iconCacheFolder(dir.path);
  const auto damaged = cache / (std::string(entries[1].name) + "-64.rgba");
  ASSERT_TRUE(std::filesystem::exists(damaged));
  // An intact file has 16396 bytes, so at 100 bytes it can't hold the picture and has to be
  // painted again.
  std::filesystem::resize_file(damaged, 100);
  auto second = paintInContext();
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::filesystem::file_size(damaged), 12u + 64u * 64u * 4u);
  // Clears the shared path, since the folder behind it goes away with dir.
  eng::PersistentPath::set({});
}

TEST(IconPainting, CacheFilesOfAnotherSizeOrKindAreRefused) {
  TempDir dir;
  std::vector<eng::Rgba8> px(4 * 2, eng::Rgba8{10, 20, 30, 255}), back(8);
  const auto file = dir.path / "x.rgba";
  ASSERT_TRUE(writeCachedIcon(file, 4, 2, px));
  EXPECT_TRUE(readCachedIcon(file, 4, 2, back));
  // The last of the eight pixels, so the read reached the end of the picture.
  EXPECT_EQ(back[7].g, 20);
  EXPECT_FALSE(readCachedIcon(file, 2, 4, back));  // same bytes, other shape
  EXPECT_FALSE(readCachedIcon(dir.path / "missing.rgba", 4, 2, back));
  // The length is right, 12 bytes plus 4 x 2 x 4 = 32 for the pixels, so a check of the size alone
  // would let this file through.
  ASSERT_TRUE(eng::files::writeAtomic(file, std::string(12 + 32, 'z')));
  EXPECT_FALSE(readCachedIcon(file, 4, 2, back));
}

}  // namespace
}  // namespace calmora::icons
