/*
 * Builds the vertices that show a sprite, or a plain quad without one, inside a rectangle.
 * populate chooses between a single quad, a bordered panel and a partial fill; the quad and the
 * fill first pass through drawingRect, which may shrink the area to the sprite's proportions. The
 * same pixel-to-unit ratio drives native size, layout size and border scale, so these stay
 * consistent under one canvas.
 */
#include "engine/ui/image.h"

#include "engine/core/math/angles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sliced_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng::ui {

void Image::setFillAmount(float v) { fillAmount_ = clamp01(v); }

// A sprite at 200 pixels per unit under a canvas reference of 100 gives 2, so 64 sprite pixels
// span 32 canvas units. Either side falls back to 100 when there is no sprite or canvas.
float Image::pixelsPerUnit() const {
  float ref = 100;
  if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit();
  float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100;
  return spritePpu / ref;
}

void Image::setNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  Vec2 size = sprite_->rect().size() / pixelsPerUnit();
  // With the anchors collapsed to a point the parent adds nothing to the size, so the size delta
  // is the whole size.
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta(size);
}

float Image::preferredSize(int axis) {
  // A sliced panel has no natural size: it takes whatever its layout gives it.
  if (!sprite_ || type == Type::Sliced) return -1;
  return sprite_->rect().size()[axis] / pixelsPerUnit();
}

const std::shared_ptr<Texture2D>& Image::mainTexture() const {
  return sprite_ ? sprite_->texture() : Graphic::mainTexture();
}

// Fits the sprite's shape inside the rectangle by shortening one side. A square sprite in a 200 by
// 100 rectangle with a centred pivot becomes 100 wide, and x moves from -100 to -50. A missing
// sprite or a zero height returns the rectangle as it is, which also keeps the ratios from
// dividing by zero.
Rect Image::drawingRect(const Rect& r) const {
  if (!preserveAspect || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
  float spriteRatio = sprite_->rect().width / sprite_->rect().height;
  float rectRatio = r.width / r.height;
  Rect out = r;
  // Shrink around the pivot (the local origin), as the rectangle itself is placed by its pivot.
  float px = r.width != 0 ? -r.x / r.width : 0.5f, py = r.height != 0 ? -r.y / r.height : 0.5f;
  if (spriteRatio > rectRatio) {
    out.height = r.width / spriteRatio;
    out.y = r.y + (r.height - out.height) * py;
  } else {
    out.width = r.height * spriteRatio;
    out.x = r.x + (r.width - out.width) * px;
  }
  return out;
}

void Image::populate(UiMesh& out, const Rect& rect) {
  Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
  switch (type) {
    case Type::Sliced:
      // A sprite without any border has nothing to slice, so it falls through to the plain quad,
      // where preserveAspect does apply.
      if (sprite_ && (sprite_->border().x > 0 || sprite_->border().y > 0 || sprite_->border().z > 0 ||
                      sprite_->border().w > 0)) {
        populateSliced(out, rect, uv);
        return;
      }
      break;
    case Type::Filled:
      populateFilled(out, drawingRect(rect), uv);
      return;
    case Type::Simple:
      break;
  }
  Rect r = drawingRect(rect);
  out.rect(r.min(), r.max(), uv.min(), uv.max());
}

void Image::populateSliced(UiMesh& out, const Rect& r, Rect) const {
  // A multiplier of zero or less counts as 1.
  appendSliced(out, r, *sprite_, pixelsPerUnit() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1),
               fillCenter);
}

void Image::populateFilled(UiMesh& out, const Rect& r, Rect uv) const {
  if (fillAmount_ <= 0) return;
  Vec2 mn = r.min(), mx = r.max(), umn = uv.min(), umx = uv.max();
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    // Position and texture coordinates are cut by the same fraction, so a bar reveals the sprite
    // progressively and does not squeeze it.
    int a = fillMethod == FillMethod::Horizontal ? 0 : 1;
    float len = mx[a] - mn[a], ulen = umx[a] - umn[a];
    if (fillOrigin == 0) {
      mx[a] = mn[a] + len * fillAmount_;
      umx[a] = umn[a] + ulen * fillAmount_;
    } else {
      mn[a] = mx[a] - len * fillAmount_;
      umn[a] = umx[a] - ulen * fillAmount_;
    }
    out.rect(mn, mx, umn, umx);
    return;
  }
  // Radial: a fan from the centre through the rectangle's outline, from the origin side.
  Vec2 c = r.center();
  auto uvAt = [&](Vec2 p) {
    Vec2 n = r.pointToNormalized(p);
    return Vec2{umn.x + (umx.x - umn.x) * n.x, umn.y + (umx.y - umn.y) * n.y};
  };
  // Angles measured from the +x axis, counter-clockwise.
  static constexpr float kStart[4] = {270, 0, 90, 180};
  // Out-of-range origins are clamped to keep the table index valid.
  float start = kStart[std::clamp(fillOrigin, 0, 3)];
  float sweep = 360 * fillAmount_ * (fillClockwise ? -1.0f : 1.0f);
  // Finds where a ray from the centre leaves the rectangle: the nearer of the vertical and
  // horizontal sides wins. A ray parallel to a side gets a huge distance there, so the other side
  // decides and nothing divides by zero.
  auto edgePoint = [&](float deg) {
    float rad = deg * kDeg2Rad;
    Vec2 d{std::cos(rad), std::sin(rad)};
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    float tx = std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  auto centre = out.vertex(c, uvAt(c));
  // The outline is straight between corners, so a fan through the corners inside the sweep is
  // exact. Corner angles (degrees) of this rectangle, counter-clockwise from +x.
  float k = std::atan2(r.height, r.width) * kRad2Deg;
  const float corners[4] = {k, 180 - k, 180 + k, 360 - k};
  float end = start + sweep;
  float lo = std::min(start, end), hi = std::max(start, end);
  std::uint32_t prev = out.vertex(edgePoint(start), uvAt(edgePoint(start)));
  auto add = [&](float deg) {
    Vec2 p = edgePoint(deg);
    auto v = out.vertex(p, uvAt(p));
    out.triangle(centre, prev, v);
    prev = v;
  };
  // Visit corners in sweep order across at most two turns.
  std::array<float, 12> found{};
  int n = 0;
  // The sweep can run below 0 or beyond 360 degrees, so each corner is also tried a turn earlier
  // and later. Starting at 270 and filling fully counter-clockwise covers 270 to 630, which picks
  // up 45 as 405.
  for (int turn = -1; turn <= 1; ++turn)
    for (float a : corners) {
      float deg = a + 360.0f * static_cast<float>(turn);
      // Strict bounds leave out corners that coincide with the start or end, which get their own
      // vertices.
      if (deg > lo && deg < hi) found[static_cast<std::size_t>(n++)] = deg;
    }
  std::sort(found.begin(), found.begin() + n);
  // The fan joins each point to the previous one, so a clockwise sweep needs its corners in
  // descending order.
  if (sweep < 0) std::reverse(found.begin(), found.begin() + n);
  for (int i = 0; i < n; ++i) add(found[static_cast<std::size_t>(i)]);
  add(end);
}

}  // namespace eng::ui
