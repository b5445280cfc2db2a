#pragma once
// Limits on creative pictures, which come from the ads server: a small file can claim a huge
// picture, so the size is read from the header and checked before anything is decoded.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace eng {
class Texture2D;
}

namespace calmora::inhouse {

inline constexpr int kMaxPictureSide = 4096;
inline constexpr std::size_t kMaxPictureDecodedBytes = std::size_t{16} << 20;  // RGBA
inline constexpr std::size_t kMaxCreativeFileBytes = std::size_t{16} << 20;

struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Width and height from a PNG or JPEG header, without decoding; none for anything else.
std::optional<PictureSize> pictureSize(std::span<const std::uint8_t> bytes);

// Null when the picture may be decoded, else why not (a static text).
const char* pictureRefusal(std::span<const std::uint8_t> bytes);

// Reads and decodes a creative file within the limits; null (and logged) when it is refused.
std::shared_ptr<eng::Texture2D> loadCreativeTexture(const std::filesystem::path& path);

}  // namespace calmora::inhouse
