#pragma once
// CPU painter over a Texture2D: anti-aliased fills and strokes of paths, gradients, soft
// shadows, rim highlights, clipping and simple text, composited source-over. Coordinates are
// user units mapped to pixels by the current transform; y grows upward like the texture's rows.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/paint/brush.h"
#include "engine/render/paint/mask.h"
#include "engine/render/paint/path.h"
#include "engine/render/texture2d.h"

namespace eng::paint {

struct Shadow {
  Vec2 offset{3, -5};  // user units
  float blur = 6;      // standard deviation, user units
  Color color{0, 0, 0, 0.25f};
};

// A soft band just inside the edge of a shape on the side facing `toward` (a direction in user
// space), e.g. a light rim on the lit side or a shade on the far side.
struct Rim {
  Vec2 toward{-0.6f, 0.8f};
  float depth = 8;     // how far the band reaches in, user units
  float softness = 4;  // blur, user units
  Color color{1, 1, 1, 0.45f};
};

class Painter {
 public:
  explicit Painter(Texture2D& target);

  Texture2D& target() { return target_; }
  int width() const { return target_.width(); }
  int height() const { return target_.height(); }

  const Affine2& transform() const { return state_.transform; }
  void setTransform(const Affine2& m) { state_.transform = m; }
  // Applied before the current transform (in user space).
  void concat(const Affine2& m) { state_.transform = state_.transform * m; }
  void translate(Vec2 t) { concat(Affine2::translation(t)); }
  void scale(float sx, float sy) { concat(Affine2::scaling(sx, sy)); }
  void rotate(float radians, Vec2 pivot = {});
  // Transform and clip are saved together.
  void save();
  void restore();

  void clear(Color c = Color::clear());
  void fill(const Path& path, const Brush& brush, float opacity = 1);
  void stroke(const Path& path, float width, const Brush& brush, float opacity = 1);
  // Masks are in device pixels.
  void fillMask(const Mask& mask, const Brush& brush, float opacity = 1);
  Mask fillMaskOf(const Path& path) const;
  Mask strokeMaskOf(const Path& path, float width) const;

  void dropShadow(const Path& path, const Shadow& s) { dropShadow(fillMaskOf(path), s); }
  void dropShadow(const Mask& shape, const Shadow& s);
  void rim(const Path& path, const Rim& r) { rim(fillMaskOf(path), r); }
  void rim(const Mask& shape, const Rim& r);

  // Later drawing stays inside the path (intersected with any clip already set) until restore().
  void clipTo(const Path& path);

  // One line of text with the game's UI font; `origin` is the left end of the baseline and
  // `size` the font's pixel size, both in user units. Returns the advance width in user units.
  // Rotation in the transform is ignored for text.
  float text(std::string_view utf8, Vec2 origin, float size, const Brush& brush);
  float measureText(std::string_view utf8, float size) const;

 private:
  struct State {
    Affine2 transform;
    std::shared_ptr<const Mask> clip;
  };
  IntBox limit() const;
  Brush deviceBrush(const Brush& b) const { return b.mapped(state_.transform.inverse()); }

  Texture2D& target_;
  State state_;
  std::vector<State> stack_;
};

}  // namespace eng::paint
