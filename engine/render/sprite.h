#pragma once
// A picture cut from a texture: its pixel rectangle, pivot, pixels per world unit and a border
// (left, bottom, right, top, in pixels) that keeps its size when the picture is drawn sliced.
#include "engine/core/math/rect.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec4.h"
#include "engine/render/texture2d.h"

#include <memory>
#include <string>

namespace eng {

class Sprite {
 public:
  // Clamps the rectangle into the texture. A null texture draws as plain white.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100, Vec4 border = {});
  // The whole texture.
  static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100,
                                             Vec4 border = {});

  std::string name;

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }  // pixels, bottom-left origin
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec4 border() const { return border_; }
  // Size in world units at its pixels-per-unit.
  Vec2 bounds() const { return rect_.size() / pixelsPerUnit_; }
  // The region's corners in texture coordinates (0..1).
  Rect uvRect() const;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  Vec4 border_{};
};

}  // namespace eng
