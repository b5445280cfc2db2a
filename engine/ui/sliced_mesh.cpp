/*
 * Appends a 4 by 4 grid of vertices to the mesh and joins them into up to nine quads, with
 * positions and texture coordinates cut at the sprite's borders.
 */
#include "engine/ui/sliced_mesh.h"

namespace eng::ui {

void appendSliced(UiMesh& out, const Rect& r, const Sprite& sprite, float ppu, bool fillCenter) {
  if (ppu <= 0) ppu = 1;
  Vec4 b = sprite.border();
  Rect uv = sprite.uvRect();
  float l = b.x / ppu, bo = b.y / ppu, ri = b.z / ppu, t = b.w / ppu;
  // Borders larger than the rectangle shrink together so the corners never overlap.
  if (l + ri > r.width && l + ri > 0) {
    // Width 30 with borders 20 and 40 gives a factor of 0.5, so they become 10 and 20 and meet.
    float k = r.width / (l + ri);
    l *= k;
    ri *= k;
  }
  if (bo + t > r.height && bo + t > 0) {
    float k = r.height / (bo + t);
    bo *= k;
    t *= k;
  }
  const Rect px = sprite.rect();
  const float tw = px.width > 0 ? uv.width / px.width : 0, th = px.height > 0 ? uv.height / px.height : 0;
  const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - ri, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
  // Uses the full border in pixels, not the shrunk one, so a squeezed corner still shows its whole
  // image.
  const float us[4] = {uv.xMin(), uv.xMin() + b.x * tw, uv.xMax() - b.z * tw, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + b.y * th, uv.yMax() - b.w * th, uv.yMax()};
  // The mesh may already hold other vertices, so indices start after them.
  auto first = static_cast<std::uint32_t>(out.positions.size());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) out.vertex({xs[x], ys[y]}, {us[x], vs[y]});
  auto at = [&](int cx, int cy) { return first + static_cast<std::uint32_t>(cy * 4 + cx); };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      // A missing border gives an empty column or row; a sprite with no borders yields just the
      // middle quad.
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      out.quad(at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1));
    }
}

}  // namespace eng::ui
