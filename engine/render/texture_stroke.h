#pragma once
// Painting into a CPU texture with a finger: a stamp (a small block of pixels) is pressed at
// every pointer sample and along the segment from the last one, closely enough that a fast
// stroke leaves no gaps. Only the block the stroke touched is marked for upload.
#include <cstdint>
#include <vector>

#include "engine/core/math/vec2.h"
#include "engine/render/texture2d.h"

namespace eng {

// How a stamp's pixels meet the canvas.
enum class StampBlend : std::uint8_t {
  Replace,  // the stamp's pixels replace the block
  Max,      // chalk: the canvas takes the stamp's colour where the stamp covers more than it does
  Erase,    // the canvas's cover falls by the stamp's (a wiper, an eraser)
};

struct BrushStamp {
  int width = 0, height = 0;
  std::vector<Rgba8> pixels;  // row-major, bottom row first

  // A soft round stamp of `colour`; `hardness` 0..1 is how much of the radius stays solid.
  static BrushStamp round(int diameter, Rgba8 colour, float hardness = 0.5f);
  static BrushStamp fromTexture(const Texture2D& t);
  // Every pixel's colour times `tint` (alpha kept), as a tinted copy of `original`.
  void tint(const BrushStamp& original, Rgba8 tint);
};

class TextureStroke {
 public:
  Texture2D* canvas = nullptr;
  const BrushStamp* stamp = nullptr;
  StampBlend blend = StampBlend::Max;
  // Stamps along a segment lie this many pixels apart at most.
  float spacing = 2;
  // Optional grain in canvas space (its alpha scales the stamp's cover), so a dry brush keeps
  // the same gaps however often it passes.
  const Texture2D* grain = nullptr;
  // Where stamps may land: a stamp is pressed only where its whole block fits (empty: the
  // whole canvas).
  PixelBlock bounds;

  // Starts a new line at `p` (canvas pixels): it never joins the previous one.
  void begin(Vec2 p);
  // Continues the line to `p`, stamping along the way; begins one when none is under way.
  void lineTo(Vec2 p);
  void end() { drawing_ = false; }
  bool drawing() const { return drawing_; }

  // One stamp centred on `p`; false when it does not fit the bounds.
  bool press(Vec2 p);
  // Marks what was stamped since the last flush for upload (once a frame).
  void flush();
  // Stamps pressed since the stroke object was made.
  long long stamps() const { return stamps_; }

 private:
  Vec2 last_;
  bool drawing_ = false;
  PixelBlock touched_;
  long long stamps_ = 0;
};

}  // namespace eng
