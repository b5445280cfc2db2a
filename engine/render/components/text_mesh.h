#pragma once
// Text in the scene (3D text): a line or block of UTF-8 text in the object's XY plane, facing
// -Z, laid out with the font's glyph atlases. `characterSize` is the height of one line in world
// units; `anchor` says which point of the block sits at the object's origin, and `alignment`
// how lines align with each other. The mesh is rebuilt only when something changes.
#include "engine/core/math/color.h"
#include "engine/render/components/renderer.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/text_layout.h"

#include <memory>
#include <string>

namespace eng {

enum class TextAnchor : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class TextMesh : public Renderer {
  ENG_COMPONENT(TextMesh)
 public:
  TextMesh() = default;
  explicit TextMesh(std::string t) : text(std::move(t)) {}
  TextMesh(const TextMesh& o);

  std::string text;
  std::shared_ptr<Font> font;  // null: the default font
  float characterSize = 0.5f;
  float lineSpacing = 1.0f;
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlign alignment = TextAlign::Center;
  float maxWidth = 0;         // > 0: wrap lines at this width (world units)
  float pixelsPerUnit = 120;  // atlas detail: roughly the screen pixels one unit covers
  std::shared_ptr<Material> sharedMaterial;  // null: the shared text material

  const Mesh& mesh() const;
  // Size of the laid-out block in world units.
  Vec2 size() const;

  Bounds worldBounds() const override;
  void collect(RenderFrame& frame) override;

 private:
  void rebuild() const;
  const Font* currentFont() const;

  PropertyBlock block_;
  mutable Mesh mesh_;
  mutable TextLayout layout_;
  mutable TextLayoutResult result_;
  mutable std::string builtText_;
  mutable const Font* builtFont_ = nullptr;
  mutable float builtSize_ = -1, builtSpacing_ = -1, builtMaxWidth_ = -1, builtPpu_ = -1;
  mutable Color builtColor_;
  mutable TextAnchor builtAnchor_ = TextAnchor::MiddleCenter;
  mutable TextAlign builtAlign_ = TextAlign::Center;
};

}  // namespace eng
