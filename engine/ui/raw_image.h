/*
 * Draws a texture, or the part of it selected by uvRect, as one quad stretched over the rectangle,
 * and reports that part's pixel size to layouts.
 */
#pragma once
// A whole texture (a camera image, a downloaded picture) drawn in the rectangle.
#include "engine/core/math/rect.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

class RawImage : public Graphic {
  ENG_COMPONENT(RawImage)
 public:
  Rect uvRect{0, 0, 1, 1};

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
  void setNativeSize();

  const std::shared_ptr<Texture2D>& mainTexture() const override { return texture_; }
  void populate(UiMesh& out, const Rect& rect) override {
    out.rect(rect.min(), rect.max(), uvRect.min(), uvRect.max());
  }
  // A texture 512 wide with a uvRect width of 0.5 asks for 256; without a texture there is no
  // preference.
  float preferredSize(int axis) override {
    if (!texture_) return -1;
    return static_cast<float>(axis == 0 ? texture_->width() : texture_->height()) * (axis == 0 ? uvRect.width : uvRect.height);
  }

 private:
  std::shared_ptr<Texture2D> texture_;
};

}  // namespace eng::ui
