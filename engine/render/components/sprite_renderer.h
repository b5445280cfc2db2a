#pragma once
// Draws a sprite as a flat quad in the object's XY plane, facing -Z. Sprites are transparent and
// ordered by sorting layer, then sorting order, then creation (never by distance). The mesh is
// rebuilt only when the sprite, colour, flips, draw mode or size change.
#include "engine/core/math/color.h"
#include "engine/render/components/renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

#include <memory>

namespace eng {

enum class SpriteDrawMode : std::uint8_t {
  Simple,  // the sprite at its own size
  Sliced,  // stretched to `size`, the border kept at its pixel size
  Tiled,   // repeated to fill `size`, partial tiles cut
};

class SpriteRenderer : public Renderer {
  ENG_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}
  SpriteRenderer(const SpriteRenderer& o);

  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;  // mirrored about the pivot
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // world units, for sliced and tiled drawing

  // The sprite material shared by default; set another (a dissolve, a custom shader) if needed.
  std::shared_ptr<Material> sharedMaterial;
  // Per-renderer shader properties; its _MainTex is kept on the sprite's texture.
  PropertyBlock& propertyBlock() { return block_; }

  // The quad as drawn (local space), rebuilt on demand.
  const Mesh& mesh() const;
  Bounds worldBounds() const override;
  void collect(RenderFrame& frame) override;

 private:
  void rebuild() const;

  PropertyBlock block_;
  mutable Mesh mesh_;
  mutable std::shared_ptr<Sprite> builtSprite_;
  mutable Color builtColor_;
  mutable bool builtFlipX_ = false, builtFlipY_ = false, built_ = false;
  mutable SpriteDrawMode builtMode_ = SpriteDrawMode::Simple;
  mutable Vec2 builtSize_;
};

}  // namespace eng
