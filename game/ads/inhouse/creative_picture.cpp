/*
 * Reads a picture's dimensions from its header bytes and decodes the picture only when they are
 * within the limits. loadCreativeTexture checks the size of the file, reads it, passes the bytes
 * to pictureRefusal and only then gives them to the texture's decoder. pictureRefusal gets the
 * dimensions from pictureSize, which tries PNG first and then JPEG. No state is kept between
 * calls.
 */
#include "game/ads/inhouse/creative_picture.h"

#include "engine/core/log.h"
#include "engine/render/texture2d.h"
#include "engine/storage/files.h"

#include <array>
#include <cstring>

namespace calmora::inhouse {
namespace {

// Each byte is widened before the shift: a plain byte promotes to int, where 0x80 or more shifted
// by 24 does not fit.
std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t be16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }

std::optional<PictureSize> pngSize(std::span<const std::uint8_t> b) {
  static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The header chunk must come first: signature, length, "IHDR", width, height.
  if (b.size() < 24 || std::memcmp(b.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
  // The chunk length takes bytes 8 to 11, so the type is at 12, the width at 16 and the height at
  // 20; the 24 bytes required above end with the height.
  if (std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  return PictureSize{be32(b.data() + 16), be32(b.data() + 20)};
}

std::optional<PictureSize> jpegSize(std::span<const std::uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    std::uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan before any frame
    std::uint32_t length = be16(b.data() + i + 2);
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie inside the frame range but are not frame headers: Huffman tables, a
    // reserved code and arithmetic coding conditions.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // From i: marker 2 bytes, length 2, precision 1, height 2, width 2, so the width ends at i +
      // 9.
      if (i + 9 > b.size() || length < 7) return std::nullopt;
      return PictureSize{be16(b.data() + i + 7), be16(b.data() + i + 5)};
    }
    // The length counts its own two bytes but not the marker's: a segment of length 16 moves i on
    // by 18.
    i += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSize(std::span<const std::uint8_t> bytes) {
  if (auto s = pngSize(bytes)) return s;
  return jpegSize(bytes);
}

const char* pictureRefusal(std::span<const std::uint8_t> bytes) {
  auto size = pictureSize(bytes);
  if (!size) return "not a PNG or JPEG picture";
  if (size->width == 0 || size->height == 0) return "an empty picture";
  if (size->width > kMaxPictureSide || size->height > kMaxPictureSide) return "larger than 4096 pixels a side";
  // Multiplied in 64 bits. Sides within the limit can still fail here: 4096 x 4096 x 4 is 64 MB,
  // while 2048 x 2048 x 4 is exactly 16 MB and passes.
  if (std::uint64_t{size->width} * size->height * 4 > kMaxPictureDecodedBytes) return "over 16 MB decoded";
  return nullptr;
}

std::shared_ptr<eng::Texture2D> loadCreativeTexture(const std::filesystem::path& path) {
  std::error_code ec;
  auto fileBytes = std::filesystem::file_size(path, ec);
  if (ec) return nullptr;
  if (fileBytes > kMaxCreativeFileBytes) {
    eng::log::warn("In-house ads: refused the picture {}: the file is over 16 MB", path.filename().string());
    return nullptr;
  }
  // The limit is given to the read too, as the file can change after its size was taken.
  auto text = eng::files::readAll(path, kMaxCreativeFileBytes);
  if (!text) return nullptr;
  std::span bytes(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
  if (const char* why = pictureRefusal(bytes)) {
    eng::log::warn("In-house ads: refused the picture {}: {}", path.filename().string(), why);
    return nullptr;
  }
  auto texture = std::make_shared<eng::Texture2D>(2, 2);  // the decoder gives it the picture's size
  if (!texture->loadImage(bytes)) return nullptr;
  return texture;
}

}  // namespace calmora::inhouse
