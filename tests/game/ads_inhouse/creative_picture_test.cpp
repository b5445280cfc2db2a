// Creative pictures come from the ads server: their size is read from the header and checked
// before any decoding.
#include "engine/core/log.h"
#include "engine/render/texture2d.h"
#include "engine/storage/files.h"
#include "game/ads/inhouse/creative_picture.h"

#include <gtest/gtest.h>

#include <random>

namespace calmora::inhouse {
namespace {

// Checks the size gate in front of picture decoding with bytes built in memory. Two helpers forge
// headers that claim chosen sizes, so a few bytes can stand for a huge picture. The first test
// puts such bytes straight through the refusal and size functions. The second writes them to a
// temporary folder and goes through the loader, where a refusal shows as a missing texture plus a
// log line naming the file and the reason.
std::vector<std::uint8_t> png(int w, int h) { return eng::Texture2D(w, h).encodePng(); }

// A PNG whose header claims another size; the pixel data is the small picture's.
std::vector<std::uint8_t> claimingSize(std::vector<std::uint8_t> bytes, std::uint32_t w, std::uint32_t h) {
  for (int i = 0; i < 4; ++i) {
    // A PNG has 8 signature bytes, then a 4-byte length and a 4-byte chunk name, so the width
    // starts at byte 16 and the height at 20, both with the high byte first. 4097 is written as 00
    // 00 10 01. The header's checksum stays that of the small picture.
    bytes[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
    bytes[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
  }
  return bytes;
}

// The frame header stores the height before the width, high byte first: 640 by 480 gives 01 E0,
// then 02 80.
std::vector<std::uint8_t> jpegHeader(std::uint16_t w, std::uint16_t h) {
  // Start, an application segment to skip, then a baseline frame header.
  return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x0B, 0x08,
          static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w), 0x01, 0x01, 0x11, 0x00};
}

TEST(CreativePicture, SizeComesFromTheHeaderAndIsCheckedBeforeDecoding) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* refusal;  // nullptr: may be decoded
  };
  // The byte limit counts 4 bytes a pixel: 2048 x 2048 x 4 is 16,777,216, exactly 16 MB and still
  // allowed, while 4096 x 2000 x 4 is 32,768,000 and refused although both sides pass.
  const Case cases[] = {
      {"a real picture", png(12, 20), nullptr},
      {"the largest allowed", claimingSize(png(2, 2), 2048, 2048), nullptr},
      {"16384 a side in a small file", claimingSize(png(2, 2), 16384, 16384), "larger than 4096 pixels a side"},
      {"too wide", claimingSize(png(2, 2), 4097, 10), "larger than 4096 pixels a side"},
      {"too many pixels", claimingSize(png(2, 2), 4096, 2000), "over 16 MB decoded"},
      {"no pixels", claimingSize(png(2, 2), 0, 10), "an empty picture"},
      {"a JPEG frame", jpegHeader(640, 480), nullptr},
      {"a huge JPEG frame", jpegHeader(60000, 60000), "larger than 4096 pixels a side"},
      {"a JPEG cut before its frame", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x40}, "not a PNG or JPEG picture"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG picture"},
      {"nothing", {}, "not a PNG or JPEG picture"},
  };
  for (const auto& c : cases) {
    const char* why = pictureRefusal(c.bytes);
    EXPECT_STREQ(why ? why : "ok", c.refusal ? c.refusal : "ok") << c.what;
  }
  auto size = pictureSize(jpegHeader(640, 480));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 640u);
  EXPECT_EQ(size->height, 480u);
}

TEST(CreativePicture, LoadingDecodesOnlyPicturesWithinTheLimits) {
  eng::log::init(eng::log::Level::Critical);
  auto dir = std::filesystem::temp_directory_path() / ("calmora-picture-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
    EXPECT_TRUE(eng::files::writeAtomic(dir / name, std::string(bytes.begin(), bytes.end())));
    return dir / name;
  };
  auto ok = loadCreativeTexture(write("ok.png", png(12, 20)));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->width(), 12);
  EXPECT_EQ(ok->height(), 20);
  // Emptied here so that the line found below can only come from the forged picture.
  eng::log::capture().clear();
  EXPECT_FALSE(loadCreativeTexture(write("bomb.png", claimingSize(png(2, 2), 16384, 16384))));
  EXPECT_TRUE(eng::log::capture().contains("refused the picture bomb.png: larger than 4096 pixels a side"));
  EXPECT_FALSE(loadCreativeTexture(dir / "missing.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace calmora::inhouse
