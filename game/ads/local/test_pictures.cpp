/*
 * Draws small RGBA pictures from code and packs them as PNG files without any image library. The
 * drawing functions start from a transparent picture and write float colours pixel by pixel; a
 * seed gives the same picture each time. The encoder then wraps the pixels in PNG chunks, storing
 * them uncompressed.
 */
#include "game/ads/local/test_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calmora::testpictures {
namespace {

// Channels run from 0 to 1 and become bytes in byteOf().
struct Rgb {
  float r, g, b;
};

// Turns a seed into a light colour with channels from 0.55 to 0.95. The wrapping multiplication
// spreads neighbouring seeds over the hue circle, and h is the hue in sixths. Seed 1 gives hue
// 241, h about 4.02 and x about 0.02, so case 4 yields a light blue near (0.56, 0.55, 0.95).
Rgb pastel(uint32_t seed) {
  float h = static_cast<float>((seed * 2654435761u) % 360u) / 60.0f;
  float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
  Rgb c{};
  switch (static_cast<int>(h)) {
    case 0: c = {1, x, 0}; break;
    case 1: c = {x, 1, 0}; break;
    case 2: c = {0, 1, x}; break;
    case 3: c = {0, x, 1}; break;
    case 4: c = {x, 0, 1}; break;
    default: c = {1, 0, x}; break;
  }
  return {0.55f + 0.4f * c.r, 0.55f + 0.4f * c.g, 0.55f + 0.4f * c.b};
}

uint8_t byteOf(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Does no bounds check; x and y must lie inside the picture.
void put(AdImage& img, int x, int y, Rgb c, float a = 1) {
  size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
  img.rgba[i] = byteOf(c.r);
  img.rgba[i + 1] = byteOf(c.g);
  img.rgba[i + 2] = byteOf(c.b);
  img.rgba[i + 3] = byteOf(a);
}

// Sizes below 1 are raised to 1, so the later arithmetic always has a pixel to work on.
AdImage blank(int w, int h) {
  AdImage img;
  img.width = std::max(1, w);
  img.height = std::max(1, h);
  img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
  return img;
}

// The CRC-32 that PNG requires, with its table built on first use. Inverting on entry and exit
// lets a previous result be passed in to continue over more data.
uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  be32(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  be32(out, crc32(out.data() + start, out.size() - start));
}

}  // namespace

AdImage makePicture(int width, int height, uint32_t seed) {
  AdImage img = blank(width, height);
  Rgb top = pastel(seed), bottom = pastel(seed + 3), motif = pastel(seed + 7);
  motif = {motif.r * 0.8f, motif.g * 0.8f, motif.b * 0.8f};
  // Places the disc between 35% and 65% of the width. Seed 8 gives 0.35 + 0.3 * 1 / 6 = 0.4, or x
  // = 25.6 in a 64-pixel picture.
  float cx = img.width * (0.35f + 0.3f * ((seed >> 3) % 7) / 6.0f), cy = img.height * 0.5f;
  float radius = std::min(img.width, img.height) * 0.3f;
  for (int y = 0; y < img.height; ++y) {
    float t = img.height > 1 ? static_cast<float>(y) / (img.height - 1) : 0;
    Rgb bg{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t};
    for (int x = 0; x < img.width; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      float k = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);  // anti-aliased edge
      put(img, x, y, {bg.r + (motif.r - bg.r) * k, bg.g + (motif.g - bg.g) * k, bg.b + (motif.b - bg.b) * k});
    }
  }
  return img;
}

AdImage makeAdChoicesLogo() {
  AdImage img = blank(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Two columns wide: a dot on row 3 and a stem on rows 6 to 12 form a white "i".
      bool mark = (x >= 7 && x <= 8) && (y == 3 || (y >= 6 && y <= 12));
      put(img, x, y, mark ? Rgb{1, 1, 1} : Rgb{0.2f, 0.6f, 0.85f});
    }
  return img;
}

AdImage makeRating(double stars) {
  AdImage img = blank(80, 16);
  for (int s = 0; s < 5; ++s) {
    // A half star counts as a full disc: 3.5 fills four and 4.5 fills all five.
    bool filled = s + 0.5 <= stars;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        float d = std::hypot(x - 7.5f, y - 7.5f);
        if (d < 6.5f) put(img, s * 16 + x, y, filled ? Rgb{1, 0.78f, 0.2f} : Rgb{0.8f, 0.8f, 0.8f});
      }
  }
  return img;
}

std::vector<uint8_t> encodePng(const AdImage& image) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // An empty picture or too short a pixel buffer gives an empty result, which keeps the row copies
  // below within bounds.
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) return {};
  std::vector<uint8_t> ihdr;
  be32(ihdr, static_cast<uint32_t>(image.width));
  be32(ihdr, static_cast<uint32_t>(image.height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
  chunk(out, "IHDR", ihdr);

  std::vector<uint8_t> raw;
  const size_t row = static_cast<size_t>(image.width) * 4;
  raw.reserve((row + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    raw.insert(raw.end(), image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row);
  }
  std::vector<uint8_t> z = {0x78, 0x01};
  // Stored deflate blocks hold at most 65535 bytes and carry their length and its complement, low
  // byte first. A 320 by 180 picture has 1281 * 180 = 230580 raw bytes, so it takes three full
  // blocks and a last one of 33975, flagged 1.
  for (size_t pos = 0; pos < raw.size();) {
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    z.push_back(pos + n >= raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
    pos += n;
  }
  // The Adler-32 checksum that ends the zlib stream covers the raw bytes, filter bytes included,
  // not the block headers. It is written high byte first, unlike the block lengths.
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  be32(z, (b << 16) | a);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  return out;
}

}  // namespace calmora::testpictures
