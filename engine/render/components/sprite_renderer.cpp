/*
 * Builds a sprite's quads in local space and submits them as one draw item. Culling asks for the
 * world bounds first, which goes through mesh() and so refreshes a stale mesh before collect()
 * uses it. mesh() compares the public fields with the values saved at the last build, so game code
 * can set them freely without reporting a change. The index scratch buffer is shared by the sprite
 * renderers of a thread and holds useful data only during one rebuild.
 */
#include "engine/render/components/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/frustum.h"
#include "engine/render/material_presets.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {

struct QuadSink {
  std::vector<Vec3>& pos;
  std::vector<Vec2>& uv;
  std::vector<std::uint32_t>& idx;
  void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    // Taken before the corners go in, so the indices start at this quad's first vertex.
    auto b = static_cast<std::uint32_t>(pos.size());
    pos.push_back({x0, y0, 0});
    pos.push_back({x1, y0, 0});
    pos.push_back({x1, y1, 0});
    pos.push_back({x0, y1, 0});
    uv.push_back({u0, v0});
    uv.push_back({u1, v0});
    uv.push_back({u1, v1});
    uv.push_back({u0, v1});
    // Counter-clockwise seen from -Z, like meshes::quad.
    idx.insert(idx.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
  }
};

// Splits [0, len] into edge / middle / edge, shrinking the edges when they do not fit.
void slices(float len, float a, float b, float out[4]) {
  // With len 1 and edges 1 and 3, k is 0.25 and both cuts fall at 0.25, leaving no middle.
  // Requiring a positive sum keeps the division away from zero.
  float k = a + b > len && a + b > 0 ? len / (a + b) : 1.0f;
  out[0] = 0;
  out[1] = a * k;
  out[2] = len - b * k;
  out[3] = len;
}

thread_local std::vector<std::uint32_t> tIndices;

}  // namespace

// The built state is not copied, so the copy makes its own mesh on first use.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& o)
    : Renderer(o), sprite(o.sprite), color(o.color), flipX(o.flipX), flipY(o.flipY), drawMode(o.drawMode),
      size(o.size), sharedMaterial(o.sharedMaterial), block_(o.block_) {}

const Mesh& SpriteRenderer::mesh() const {
  // The sprite is compared by pointer, and `size` counts only in the modes it shapes. Holding
  // builtSprite_ keeps the old sprite alive, so a new one cannot turn up at the same address and
  // pass as unchanged.
  if (!built_ || builtSprite_ != sprite || builtColor_ != color || builtFlipX_ != flipX || builtFlipY_ != flipY ||
      builtMode_ != drawMode || (drawMode != SpriteDrawMode::Simple && !(builtSize_ == size)))
    rebuild();
  return mesh_;
}

void SpriteRenderer::rebuild() const {
  built_ = true;
  builtSprite_ = sprite;
  builtColor_ = color;
  builtFlipX_ = flipX;
  builtFlipY_ = flipY;
  builtMode_ = drawMode;
  builtSize_ = size;
  auto& pos = mesh_.editPositions();
  auto& uv = mesh_.editUvs();
  pos.clear();
  uv.clear();
  tIndices.clear();
  if (sprite) {
    QuadSink sink{pos, uv, tIndices};
    const Rect r = sprite->uvRect();
    const Vec2 native = sprite->bounds();
    const Vec2 extent = drawMode == SpriteDrawMode::Simple ? native : Vec2{std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    // Shifts the quads so the pivot lands on the origin: pivot 0.5 and width 2 give ox = -1.
    const float ox = -sprite->pivot().x * extent.x, oy = -sprite->pivot().y * extent.y;
    if (drawMode == SpriteDrawMode::Sliced) {
      const Vec4 b = sprite->border();
      const float ppu = sprite->pixelsPerUnit();
      float xs[4], ys[4], us[4], vs[4];
      slices(extent.x, b.x / ppu, b.z / ppu, xs);
      slices(extent.y, b.y / ppu, b.w / ppu, ys);
      const Texture2D* tex = sprite->texture().get();
      // Borders are in pixels: divided by pixels per unit they give positions, divided by the
      // texture size they give uv.
      const float tw = tex && !tex->empty() ? static_cast<float>(tex->width()) : std::max(sprite->rect().width, 1.0f);
      const float th = tex && !tex->empty() ? static_cast<float>(tex->height()) : std::max(sprite->rect().height, 1.0f);
      us[0] = r.x;
      us[1] = r.x + b.x / tw;
      us[2] = r.x + r.width - b.z / tw;
      us[3] = r.x + r.width;
      vs[0] = r.y;
      vs[1] = r.y + b.y / th;
      vs[2] = r.y + r.height - b.w / th;
      vs[3] = r.y + r.height;
      // Strips with no width or height, such as those of a zero border, add no quad.
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
          if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
            sink.quad(ox + xs[i], oy + ys[j], ox + xs[i + 1], oy + ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
    } else if (drawMode == SpriteDrawMode::Tiled && native.x > 0 && native.y > 0) {
      // Cap the tile count so a tiny sprite over a huge area cannot explode the mesh.
      const float tx = std::max(native.x, extent.x / 64.0f), ty = std::max(native.y, extent.y / 64.0f);
      // At native width 1 and extent 2.5, the third tile spans 2 to 2.5 and takes half the uv
      // width. At extent 100 the tiles grow to 1.5625, which makes 64 per row. The 1e-5 margin
      // keeps rounding in the running sum from adding a sliver at the end.
      for (float y = 0; y < extent.y - 1e-5f; y += ty) {
        float y1 = std::min(y + ty, extent.y);
        for (float x = 0; x < extent.x - 1e-5f; x += tx) {
          float x1 = std::min(x + tx, extent.x);
          sink.quad(ox + x, oy + y, ox + x1, oy + y1, r.x, r.y, r.x + r.width * (x1 - x) / tx, r.y + r.height * (y1 - y) / ty);
        }
      }
    } else {
      // Also taken by a tiled sprite whose native width or height is zero: one quad stretched over
      // `size`.
      sink.quad(ox, oy, ox + extent.x, oy + extent.y, r.x, r.y, r.x + r.width, r.y + r.height);
    }
    // The pivot is at the origin by now, so a change of sign mirrors about it.
    for (Vec3& p : pos) {
      if (flipX) p.x = -p.x;
      if (flipY) p.y = -p.y;
    }
  }
  auto& nrm = mesh_.editNormals();
  nrm.assign(pos.size(), Vec3{0, 0, -1});
  mesh_.editColors().assign(pos.size(), color);
  mesh_.setSubMeshCount(1);
  mesh_.setTriangles(tIndices, 0);
  mesh_.recalculateBounds();
}

Bounds SpriteRenderer::worldBounds() const { return transformBounds(mesh().bounds(), transform().localToWorldMatrix()); }

void SpriteRenderer::collect(RenderFrame& frame) {
  const Mesh& m = mesh();
  if (!sprite || m.indexCount() == 0) return;
  // A sprite without a texture draws plain white (the backend's fallback).
  block_.setTexture("_MainTex", sprite->texture());
  DrawItem d;
  d.mesh = &m;
  d.material = sharedMaterial ? sharedMaterial.get() : materials::spriteDefault().get();
  d.properties = &block_;
  d.model = transform().localToWorldMatrix();
  d.layer = static_cast<std::uint32_t>(gameObject().layer());
  d.sortingLayer = sortingLayer;
  d.sortingOrder = sortingOrder;
  d.creation = static_cast<std::uint32_t>(creationOrder());
  d.sortByDistance = false;
  frame.items.push_back(d);
}

}  // namespace eng
