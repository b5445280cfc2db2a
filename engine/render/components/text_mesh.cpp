/*
 * Lays text out into a cached mesh and submits it as one draw item. Bounds, size and drawing all
 * go through mesh(), which compares the fields with those of the last build and lays out again
 * only on a difference. The layout result is kept beside the mesh, since it supplies the block's
 * size and the atlas whose texture is drawn.
 */
#include "engine/render/components/text_mesh.h"

#include "engine/render/frustum.h"
#include "engine/render/material_presets.h"
#include "engine/scene/transform.h"

namespace eng {

// The cache and the property block are left out, so the copy lays out its own mesh on first use.
TextMesh::TextMesh(const TextMesh& o)
    : Renderer(o), text(o.text), font(o.font), characterSize(o.characterSize), lineSpacing(o.lineSpacing),
      color(o.color), anchor(o.anchor), alignment(o.alignment), maxWidth(o.maxWidth), pixelsPerUnit(o.pixelsPerUnit),
      sharedMaterial(o.sharedMaterial) {}

const Font* TextMesh::currentFont() const {
  if (font) return font.get();
  // Fetched once and shared by the text meshes without a font; the static keeps it alive behind
  // the raw pointer returned.
  static const std::shared_ptr<Font> fallback = Font::defaultFont();
  return fallback.get();
}

const Mesh& TextMesh::mesh() const {
  const Font* f = currentFont();
  if (f != builtFont_ || text != builtText_ || characterSize != builtSize_ || lineSpacing != builtSpacing_ ||
      maxWidth != builtMaxWidth_ || pixelsPerUnit != builtPpu_ || color != builtColor_ || anchor != builtAnchor_ ||
      alignment != builtAlign_)
    rebuild();
  return mesh_;
}

void TextMesh::rebuild() const {
  builtFont_ = currentFont();
  builtText_ = text;
  builtSize_ = characterSize;
  builtSpacing_ = lineSpacing;
  builtMaxWidth_ = maxWidth;
  builtPpu_ = pixelsPerUnit;
  builtColor_ = color;
  builtAnchor_ = anchor;
  builtAlign_ = alignment;

  TextStyle style;
  style.size = characterSize;
  style.rasterScale = pixelsPerUnit;
  style.lineSpacing = lineSpacing;
  style.align = alignment;
  style.color = color;
  style.wrap = maxWidth > 0;
  style.box = {0, 0, maxWidth > 0 ? maxWidth : 0, 0};
  // Measure first: the block's width places it on the anchor, then lines align inside it.
  TextLayoutResult m = layout_.measure(builtFont_, text, style);
  const int a = static_cast<int>(anchor);
  // Anchors run in rows of three: MiddleRight is 5, so its column is 2, fx is 1 and row is 1, and
  // the box starts a full block width left of the origin.
  const float fx = (a % 3) * 0.5f;
  const int row = a / 3;
  style.box = {-m.width * fx, 0, m.width, 0};
  style.valign = row == 0 ? TextVAlign::Top : (row == 1 ? TextVAlign::Middle : TextVAlign::Bottom);
  result_ = layout_.build(builtFont_, text, style, mesh_);
}

Vec2 TextMesh::size() const {
  // Called for its side effect: it brings result_ up to date with the fields.
  mesh();
  return {result_.width, result_.height};
}

Bounds TextMesh::worldBounds() const { return transformBounds(mesh().bounds(), transform().localToWorldMatrix()); }

void TextMesh::collect(RenderFrame& frame) {
  const Mesh& m = mesh();
  if (m.indexCount() == 0 || !result_.atlas) return;
  block_.setTexture("_MainTex", result_.atlas->texture());
  DrawItem d;
  d.mesh = &m;
  d.material = sharedMaterial ? sharedMaterial.get() : materials::textDefault().get();
  d.properties = &block_;
  d.model = transform().localToWorldMatrix();
  d.layer = static_cast<std::uint32_t>(gameObject().layer());
  d.sortingLayer = sortingLayer;
  d.sortingOrder = sortingOrder;
  d.creation = static_cast<std::uint32_t>(creationOrder());
  frame.items.push_back(d);
}

}  // namespace eng
