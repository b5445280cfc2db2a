/*
 * Paints square white icons in code and turns generated test pictures into sprites. Glyph shapes
 * are given as fractions of the side, so a size can change without touching the shape. Each glyph
 * call paints a new texture, so keep the sprite instead of asking for it every frame.
 */
#include "game/ads/views/ad_glyphs.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "game/ads/local/test_pictures.h"
#include "game/ads/views/ad_pictures.h"

#include <array>

namespace calmora::adviews {
namespace {

using eng::paint::Painter;
using eng::paint::Path;

template <typename Draw>
std::shared_ptr<eng::Sprite> painted(int size, Draw draw) {
  auto tex = std::make_shared<eng::Texture2D>(size, size);
  Painter p(*tex);
  p.clear();
  draw(p, static_cast<float>(size));
  // Must follow the drawing, so that the finished pixels are what the sprite shows.
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

}  // namespace

std::shared_ptr<eng::Sprite> closeGlyph() {
  return painted(96, [](Painter& p, float s) {
    Path cross;
    cross.moveTo({s * 0.28f, s * 0.28f}).lineTo({s * 0.72f, s * 0.72f});
    cross.moveTo({s * 0.28f, s * 0.72f}).lineTo({s * 0.72f, s * 0.28f});
    p.stroke(cross, s * 0.11f, eng::Color::white());
  });
}

std::shared_ptr<eng::Sprite> chevronGlyph(bool up) {
  return painted(96, [up](Painter& p, float s) {
    // The painter's y axis points up: for an up chevron of 96 pixels the ends lie near y 36 and
    // the tip near y 60.
    float lo = up ? 0.38f : 0.62f, hi = up ? 0.62f : 0.38f;
    std::array<eng::Vec2, 3> pts{eng::Vec2{s * 0.26f, s * lo}, eng::Vec2{s * 0.5f, s * hi},
                                 eng::Vec2{s * 0.74f, s * lo}};
    p.stroke(Path::polyline(pts), s * 0.11f, eng::Color::white());
  });
}

std::shared_ptr<eng::Sprite> ringGlyph() {
  return painted(192, [](Painter& p, float s) {
    p.stroke(Path::circle({s * 0.5f, s * 0.5f}, s * 0.42f), s * 0.09f, eng::Color::white());
  });
}

std::shared_ptr<eng::Sprite> motifPicture(unsigned seed, int width, int height, float radius) {
  return spriteOf(testpictures::makePicture(width, height, seed), radius);
}

}  // namespace calmora::adviews
