#pragma once
// A text label: font size in canvas units, colour, alignment in its rectangle, wrapping or
// overflowing horizontally, truncating or overflowing vertically, line spacing and an optional
// best fit that shrinks the size until the text fits.
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/text_layout.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_types.h"

#include <memory>
#include <string>

namespace eng::ui {

class Text : public Graphic {
  ENG_COMPONENT(Text)
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  Text();

  const std::string& text() const { return text_; }
  void setText(std::string_view t);
  const std::shared_ptr<Font>& font() const { return font_; }
  void setFont(std::shared_ptr<Font> f);
  float fontSize() const { return fontSize_; }
  void setFontSize(float s);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a);
  HorizontalOverflow horizontalOverflow() const { return hOverflow_; }
  void setHorizontalOverflow(HorizontalOverflow o);
  VerticalOverflow verticalOverflow() const { return vOverflow_; }
  void setVerticalOverflow(VerticalOverflow o);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s);
  // Best fit: the largest size in [min, max] at which the text fits its rectangle.
  bool bestFit() const { return bestFit_; }
  void setBestFit(bool on, float minSize = 10, float maxSize = 60);
  // The size used by the last layout (the best-fit result, or the font size).
  float appliedFontSize() const;

  GraphicKind kind() const override { return GraphicKind::Text; }
  const std::shared_ptr<Texture2D>& mainTexture() const override;
  void populate(UiMesh& out, const Rect& rect) override;
  // Width: one unwrapped line. Height: wrapped to the current width.
  float preferredSize(int axis) override;

 private:
  struct Cache {
    TextLayout layout;
    Mesh mesh;
    std::shared_ptr<Texture2D> texture;
    Vec2 builtSize{-1, -1};
    float builtScale = 0;
    float appliedSize = 0;
    bool dirty = true;
  };
  Cache& cache() const;
  TextStyle style(const Rect& box, float size, float rasterScale) const;
  void rebuild(const Rect& rect, float rasterScale);
  void markDirty() const;

  std::string text_;
  std::shared_ptr<Font> font_;
  float fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  float bestMin_ = 10, bestMax_ = 60;
  Transient<std::shared_ptr<Cache>> cache_;
};

}  // namespace eng::ui
