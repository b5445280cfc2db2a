/*
 * Draws by turning paths into device-space coverage and blending a brush through it into the
 * target's pixels. Fills, strokes, shadows and rims all end in fillMask, the one place where
 * coverage, opacity and clip meet. The current transform and clip form the state that save and
 * restore handle as a unit, and both are read at the moment of drawing.
 */
#include "engine/render/paint/painter.h"

#include <cmath>

namespace eng::paint {

Painter::Painter(Texture2D& target) : target_(target) {}

void Painter::rotate(float radians, Vec2 pivot) {
  // concat multiplies on the right, so points meet these steps in reverse: pivot to origin,
  // rotation, then back.
  translate(pivot);
  concat(Affine2::rotation(radians));
  translate(-pivot);
}

void Painter::save() { stack_.push_back(state_); }

void Painter::restore() {
  // A restore without a matching save leaves the state unchanged.
  if (stack_.empty()) return;
  state_ = stack_.back();
  stack_.pop_back();
}

IntBox Painter::limit() const {
  // fillMask relies on this box lying inside both the canvas and the clip mask, since it indexes
  // their rows directly.
  IntBox canvas{0, 0, target_.width(), target_.height()};
  return state_.clip ? canvas.intersect(state_.clip->box()) : canvas;
}

void Painter::clear(Color c) {
  // Replaces the whole target, whatever the clip or transform.
  target_.fill(unpremultiply(premultiply(c)));
}

Mask Painter::fillMaskOf(const Path& path) const {
  // The wide limit replaces the canvas and clip, so a shape partly out of view still casts its
  // full shadow and gets no false rim at the canvas edge.
  return Mask::fill(path.flatten(state_.transform), {-100000, -100000, 100000, 100000});
}

Mask Painter::strokeMaskOf(const Path& path, float width) const {
  return Mask::stroke(path.flatten(state_.transform), width * state_.transform.meanScale(),
                      {-100000, -100000, 100000, 100000});
}

void Painter::fill(const Path& path, const Brush& brush, float opacity) {
  fillMask(Mask::fill(path.flatten(state_.transform), limit()), brush, opacity);
}

void Painter::stroke(const Path& path, float width, const Brush& brush, float opacity) {
  fillMask(Mask::stroke(path.flatten(state_.transform), width * state_.transform.meanScale(), limit()), brush,
           opacity);
}

void Painter::fillMask(const Mask& mask, const Brush& userBrush, float opacity) {
  IntBox box = mask.box().intersect(limit());
  if (box.empty() || opacity <= 0) return;
  const Brush brush = deviceBrush(userBrush);
  const Mask* clip = state_.clip.get();
  std::span<Rgba8> px = target_.pixels();
  const int w = target_.width();
  const bool solid = brush.kind() == Brush::Kind::Solid;
  const bool linear = brush.kind() == Brush::Kind::Linear;
  const Premul solidColor = brush.solid();
  const Vec2 step = brush.linearStep();
  for (int y = box.y0; y < box.y1; ++y) {
    const float* cov = mask.row(y) + (box.x0 - mask.box().x0);
    const float* clipRow = clip ? clip->row(y) + (box.x0 - clip->box().x0) : nullptr;
    Rgba8* dst = px.data() + static_cast<std::ptrdiff_t>(y) * w + box.x0;
    Vec2 p0{static_cast<float>(box.x0) + 0.5f, static_cast<float>(y) + 0.5f};
    // Along a row a linear gradient changes by a constant step, so t is computed once per row and
    // then advanced. The loop header advances it, so skipped pixels count too.
    float t = linear ? brush.toUnit().apply(p0).x : 0.0f;
    for (int i = 0; i < box.width(); ++i, t += step.x) {
      float c = cov[i] * opacity;
      if (clipRow) c *= clipRow[i];
      if (c <= 1e-4f) continue;
      Premul s = solid ? solidColor
                       : (linear ? brush.lookup(t) : brush.at({p0.x + static_cast<float>(i), p0.y}));
      // An opacity above 1 can lift c past full coverage, hence the cap.
      s = scaled(s, std::min(c, 1.0f));
      if (s.a <= 0) continue;
      // At this alpha the backdrop's share is below one 8-bit step, so it is not read.
      if (s.a >= 0.9999f) {
        dst[i] = unpremultiply(s);
      } else if (dst[i].a == 255) {
        dst[i] = sourceOverOpaque(s, dst[i]);
      } else {
        dst[i] = unpremultiply(sourceOver(s, premultiply(dst[i])));
      }
    }
  }
}

void Painter::dropShadow(const Mask& shape, const Shadow& s) {
  if (shape.empty()) return;
  Mask m = shape;
  // The offset is rounded to whole pixels, so (4.5, -7.5) moves the shadow by (5, -8).
  m.blur(s.blur * state_.transform.meanScale());
  Vec2 off = state_.transform.applyVector(s.offset);
  m.shift(static_cast<int>(std::lround(off.x)), static_cast<int>(std::lround(off.y)));
  fillMask(m, Brush(s.color));
}

void Painter::rim(const Mask& shape, const Rim& r) {
  if (shape.empty()) return;
  Vec2 dir = state_.transform.applyVector(r.toward.normalized() * r.depth);
  Mask shifted = shape;
  // Inside the shape where a step toward the light leaves it.
  shifted.shift(-static_cast<int>(std::lround(dir.x)), -static_cast<int>(std::lround(dir.y)));
  Mask band = shape;
  // With a device step of (8, 0), a shape on columns 0 to 99 is compared with its copy on -8 to
  // 91, leaving the band 92 to 99. Blurring spills past the outline, so the intersection must come
  // last.
  band.subtract(shifted);
  band.blur(r.softness * state_.transform.meanScale());
  band.intersect(shape);
  fillMask(band, Brush(r.color));
}

void Painter::clipTo(const Path& path) {
  // The fill is already cut to the old clip's box; multiplying by the old mask keeps its soft
  // edges too. A new mask is made because saved states may share the old one.
  Mask m = Mask::fill(path.flatten(state_.transform), limit());
  if (state_.clip) m.intersect(*state_.clip);
  state_.clip = std::make_shared<const Mask>(std::move(m));
}

}  // namespace eng::paint
