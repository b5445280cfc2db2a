#pragma once
// The shared look of every picture the game paints: one palette of calm pastels, light from the
// upper left, one line weight, soft shadows. Pictures are drawn in a 256 x 256 design space with
// y up; the kit scales that to the target texture.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>

#include "engine/render/paint/painter.h"

namespace calmora::icons {

using eng::Color;
using eng::Rect;
using eng::Vec2;
using eng::paint::Brush;
using eng::paint::Path;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDesign = 256;
constexpr float kLine = 9;  // the one stroke weight of details

constexpr Color rgb(std::uint32_t hex, float a = 1) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
          static_cast<float>(hex & 0xFF) / 255.0f, a};
}

namespace pal {
constexpr Color cream = rgb(0xFFF4E6), snow = rgb(0xFBF9FD), white = rgb(0xFFFFFF);
constexpr Color blush = rgb(0xF7B6C2), rose = rgb(0xEC8BA3), peach = rgb(0xFFC7A0), coral = rgb(0xF2958A);
constexpr Color butter = rgb(0xFFE08F), honey = rgb(0xF2BE62), mint = rgb(0xA6DEC4), sage = rgb(0x93C4A0);
constexpr Color teal = rgb(0x74C3C1), sky = rgb(0xA7D1F2), blue = rgb(0x7FAEE3), lavender = rgb(0xC8B5F0);
constexpr Color lilac = rgb(0xA993DD), wood = rgb(0xDDA878), stone = rgb(0xBEB7C8), slate = rgb(0x8E88A3);
constexpr Color ink = rgb(0x5E5478);  // lines and dark details: a soft plum, never black
// Tile backgrounds.
constexpr Color bgPink = rgb(0xFCDDE4), bgPeach = rgb(0xFFE3CF), bgButter = rgb(0xFFF0C4), bgMint = rgb(0xD3F0E2);
constexpr Color bgSky = rgb(0xD6EAFA), bgLavender = rgb(0xE7DDFA), bgAqua = rgb(0xD0EEEC), bgCream = rgb(0xF9EEDF);
}  // namespace pal

// Towards white (k > 0) or towards a deep plum (k < 0), keeping pastel shadows.
Color tint(Color c, float k);

// The point at angle `a` (radians) on the circle of radius r around c.
inline Vec2 polar(Vec2 c, float r, float a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

class Kit {
 public:
  // The painter's transform at construction maps the design space to the texture.
  explicit Kit(eng::paint::Painter& painter);

  eng::paint::Painter& p;

  // The light direction and a design-space offset, expressed in the painter's current user
  // space, so rotated or scaled parts are still lit from the same side.
  Vec2 lightDir() const;
  Vec2 designOffset(Vec2 offset) const;

  // The rounded tile every toy icon sits on; later drawing is clipped to it.
  void tile(Color background);
  // A solid object: soft shadow, gradient lit from the upper left, light rim and far-side shade.
  void body(const Path& shape, Color base, bool shadow = true);
  // The same for a shape already made as a mask (device pixels), e.g. one with parts cut away;
  // `bounds` is its extent in user units.
  void body(const eng::paint::Mask& shape, Rect bounds, Color base, bool shadow = true);
  // Flat fill with a faint top-to-bottom gradient (details on bodies).
  void flat(const Path& shape, Color c);
  void line(const Path& path, Color c, float width = kLine);
  // A glossy highlight spot.
  void gloss(Vec2 center, float rx, float ry, float alpha = 0.75f);
  // A glossy ball.
  void ball(Vec2 center, float r, Color c, bool shadow = true);
  // Four-point twinkle.
  void sparkle(Vec2 center, float r, Color c = pal::white);
  // Short curved strokes that suggest movement around a centre (radians).
  void motionArc(Vec2 center, float r, float a0, float a1, Color c, float width = kLine);
  // Water drop pointing up, `h` tall.
  static Path drop(Vec2 bottom, float h);
  // Regular star with n points.
  static Path star(Vec2 center, float outer, float inner, int points = 5, float rotation = 0, float round = 0);
  // Rounded polygon through the points, corners rounded by `r`.
  static Path roundedPolygon(std::initializer_list<Vec2> pts, float r) {
    return roundedPolygon(std::span<const Vec2>(pts.begin(), pts.size()), r);
  }
  static Path roundedPolygon(std::span<const Vec2> pts, float r);
  // Gear of `teeth` teeth with a round hole.
  static Path gear(Vec2 center, float r, int teeth, float rotation = 0, float hole = 0.3f);

 private:
  eng::paint::Affine2 design_;
};

// A stroked glyph given depth like a body.
void glyph(Kit& k, const Path& path, float width, Color c);

}  // namespace calmora::icons
