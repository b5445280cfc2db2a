#pragma once
// CPU-side RGBA8 texture. Row 0 is the bottom row (uv (0,0) is the bottom-left pixel), which is
// also what OpenGL expects, so uploads need no flip. Pixel writes stay on the CPU until apply()
// marks the texture for re-upload by the backend.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/wrap_mode.h"
#include "engine/render/backend_slot.h"

namespace eng {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

// Float colour 0..1 to bytes (clamped, rounded).
Rgba8 toRgba8(float r, float g, float b, float a = 1.0f);

enum class FilterMode : std::uint8_t { Point, Bilinear, Trilinear };

// A block of pixels: x, y of its lower-left corner, its width and height.
struct PixelBlock {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  friend constexpr bool operator==(PixelBlock, PixelBlock) = default;
};

class Texture2D {
 public:
  Texture2D() = default;
  Texture2D(int width, int height, Rgba8 fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Drops the contents; the new pixels are `fill`.
  void resize(int width, int height, Rgba8 fill = {0, 0, 0, 0});

  // Out-of-range reads return transparent black, out-of-range writes are ignored.
  Rgba8 getPixel(int x, int y) const;
  void setPixel(int x, int y, Rgba8 c);
  // Bilinear read at uv in 0..1 (clamped), as used for stamping from brush textures.
  Rgba8 getPixelBilinear(float u, float v) const;
  // Writes a w*h block (row-major, bottom row first) at (x, y); the part outside is clipped.
  void setPixels(int x, int y, int w, int h, std::span<const Rgba8> block);
  // Copies the w*h block at (x, y) into `out` (resized); outside pixels read transparent.
  void getPixels(int x, int y, int w, int h, std::vector<Rgba8>& out) const;
  void fill(Rgba8 c);
  std::span<const Rgba8> pixels() const { return pixels_; }
  std::span<Rgba8> pixels() { return pixels_; }

  void apply() {
    dirty_ = true;
    dirtyAll_ = true;
  }
  // Marks only a block for upload (joined with earlier marks), for a texture painted a little
  // at a time; the part outside the texture is dropped.
  void applyBlock(PixelBlock block);
  bool dirty() const { return dirty_; }
  // What the next upload must send: the whole texture unless only blocks were marked.
  PixelBlock dirtyBlock() const;
  void clearDirty() const {
    dirty_ = false;
    dirtyAll_ = false;
    marked_ = {};
  }

  FilterMode filter() const { return filter_; }
  void setFilter(FilterMode f) {
    filter_ = f;
    apply();
  }
  WrapMode wrap() const { return wrap_; }
  void setWrap(WrapMode w) {
    wrap_ = w;
    apply();
  }

  // Decodes PNG/JPEG bytes; the texture takes the image's size. On failure logs, becomes the
  // placeholder picture and returns false.
  bool loadImage(std::span<const std::uint8_t> bytes);
  // PNG bytes of the current pixels; empty for an empty texture.
  std::vector<std::uint8_t> encodePng() const;
  bool writePng(const char* path) const;

  // Small magenta/white checker shown where a picture could not be had.
  static Texture2D placeholder();

  BackendSlot& backendSlot() const { return slot_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba8> pixels_;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
  mutable bool dirty_ = true;
  mutable bool dirtyAll_ = true;
  mutable PixelBlock marked_;
  mutable BackendSlot slot_;
};

}  // namespace eng
