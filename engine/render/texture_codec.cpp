// PNG/JPEG decode and PNG encode for Texture2D. The only file that compiles the stb image code.
#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

// Success replaces size and pixels but keeps the filter and wrap settings. Failure assigns a whole
// new texture, so those return to their defaults.
bool Texture2D::loadImage(std::span<const std::uint8_t> bytes) {
  int w = 0, h = 0, comp = 0;
  stbi_uc* data = nullptr;
  // stb takes the length as an int, so larger inputs take the failure path, as empty ones do. The
  // final argument 4 makes it expand grey or RGB images to RGBA; comp receives the file's own
  // channel count.
  if (!bytes.empty() && bytes.size() < 0x7fffffff)
    data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &comp, 4);
  if (!data) {
    log::warn("Texture2D: could not decode image ({} bytes): {}", bytes.size(),
              bytes.empty() ? "no data" : stbi_failure_reason());
    *this = placeholder();
    return false;
  }
  width_ = w;
  height_ = h;
  // The row copies rely on Rgba8 being four bytes in r, g, b, a order, as stb delivers them. With
  // h = 3, file row 0 lands in row 2.
  pixels_.resize(static_cast<std::size_t>(w) * h);
  // Files store the top row first; we keep the bottom row first.
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels_[static_cast<std::size_t>(h - 1 - y) * w], data + static_cast<std::size_t>(y) * w * 4,
                static_cast<std::size_t>(w) * 4);
  // The decoded buffer belongs to stb's allocator and must be released through it, after the last
  // row is copied.
  stbi_image_free(data);
  dirty_ = true;
  return true;
}

namespace {
// stb calls this with encoded bytes; appending makes it work for any number of calls.
void appendBytes(void* ctx, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
  auto* p = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<std::uint8_t> Texture2D::encodePng() const {
  std::vector<std::uint8_t> out;
  if (empty()) return out;
  // Negative stride writes our bottom-first rows top-first.
  const auto* last = reinterpret_cast<const unsigned char*>(&pixels_[static_cast<std::size_t>(height_ - 1) * width_]);
  // For a 2x3 texture the rows start at pixels 4, 2 and 0.
  if (!stbi_write_png_to_func(appendBytes, &out, width_, height_, 4, last, -width_ * 4)) {
    log::warn("Texture2D: PNG encode failed ({}x{})", width_, height_);
    // Drops partial output, so that an empty result is the failure signal writePng() checks.
    out.clear();
  }
  return out;
}

bool Texture2D::writePng(const char* path) const {
  // Encoding precedes fopen, so a failed encode neither creates nor truncates the file.
  std::vector<std::uint8_t> png = encodePng();
  if (png.empty()) return false;
  std::FILE* f = std::fopen(path, "wb");
  if (!f) {
    log::warn("Texture2D: cannot open {} for writing", path);
    return false;
  }
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  std::fclose(f);
  return ok;
}

}  // namespace eng
