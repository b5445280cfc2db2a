#pragma once
// A sprite (or plain colour) drawn in the rectangle: stretched, sliced by the sprite's border,
// or filled part-way (a bar or a clock sweep).
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

class Image : public Graphic {
  ENG_COMPONENT(Image)
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;      // sliced: draw the middle
  bool preserveAspect = false;  // simple and filled: fit the sprite's shape inside the rectangle
  FillMethod fillMethod = FillMethod::Horizontal;
  Type type = Type::Simple;
  // Sliced: larger values make the border (corners) smaller.
  float pixelsPerUnitMultiplier = 1;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float v);  // clamped to 0..1

  // Sprite pixels per canvas unit: sprite pixels-per-unit over the canvas' reference value.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite's pixel size in canvas units.
  void setNativeSize();

  const std::shared_ptr<Texture2D>& mainTexture() const override;
  void populate(UiMesh& out, const Rect& rect) override;
  float preferredSize(int axis) override;

 private:
  Rect drawingRect(const Rect& rect) const;
  void populateSliced(UiMesh& out, const Rect& rect, Rect uv) const;
  void populateFilled(UiMesh& out, const Rect& rect, Rect uv) const;

  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1;
};

}  // namespace eng::ui
