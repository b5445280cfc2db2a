/*
 * Paints the fortune cookie in code on square textures and hands it out as sprites. The whole
 * cookie and the two halves share one drawing routine, so a change to the outline or the creases
 * shows in all of them. Each painted picture is kept in a static and made on first use.
 */
#include "game/app/fortune/fortune_art.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "game/app/hub_look.h"

#include <vector>

namespace calmora::fortune_art {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Vec2;

constexpr int kSize = 256;
const Color kLight{1.0f, 0.84f, 0.52f, 1};
const Color kDark{0.86f, 0.56f, 0.26f, 1};
const Color kCrease{0.70f, 0.42f, 0.18f, 0.8f};

// A folded cookie seen from the front: two rounded lobes joined by a pinched middle.
paint::Path body() {
  paint::Path p;
  p.moveTo({128, 64});
  p.cubicTo({70, 40}, {8, 70}, {14, 128});
  p.cubicTo({20, 190}, {90, 206}, {128, 160});
  p.cubicTo({166, 206}, {236, 190}, {242, 128});
  p.cubicTo({248, 70}, {186, 40}, {128, 64});
  p.close();
  return p;
}

void paintCookie(paint::Painter& p) {
  auto b = body();
  // The layers go from back to front: shadow, body, rim light, then the creases. Moving the fill
  // later would cover the lines.
  p.dropShadow(b, {{0, -8}, 8, {0.35f, 0.2f, 0.1f, 0.3f}});
  p.fill(b, paint::Brush::radial({110, 150}, 150, kLight, kDark));
  p.rim(b, {{-0.4f, 0.9f}, 16, 8, {1, 1, 1, 0.45f}});
  p.stroke(paint::Path().moveTo({128, 70}).cubicTo({112, 100}, {112, 130}, {128, 156}), 6, paint::Brush(kCrease));
  p.stroke(paint::Path().moveTo({40, 112}).cubicTo({70, 96}, {100, 100}, {118, 120}), 4,
           paint::Brush(Color{kCrease.r, kCrease.g, kCrease.b, 0.45f}));
  p.stroke(paint::Path().moveTo({216, 112}).cubicTo({186, 96}, {156, 100}, {138, 120}), 4,
           paint::Brush(Color{kCrease.r, kCrease.g, kCrease.b, 0.45f}));
}

std::shared_ptr<eng::Sprite> finish(const std::shared_ptr<eng::Texture2D>& tex, const char* name) {
  tex->apply();
  auto s = eng::Sprite::fromTexture(tex, 100);
  s->name = name;
  return s;
}

}  // namespace

std::shared_ptr<eng::Sprite> cookie() {
  // A supplied icon wins over the painted cookie. It is looked up on each call, and the painting
  // runs only the first time the lookup comes back empty.
  if (auto s = look::uiIcon("FORTUNE_COOKIE")) return s;
  static std::shared_ptr<eng::Sprite> painted = [] {
    auto tex = std::make_shared<eng::Texture2D>(kSize, kSize);
    paint::Painter p(*tex);
    p.clear();
    paintCookie(p);
    return finish(tex, "FortuneCookie");
  }();
  return painted;
}

std::shared_ptr<eng::Sprite> cookieHalf(bool left) {
  static std::shared_ptr<eng::Sprite> halves[2];
  // Slot 0 is the left half and slot 1 the right. This is a reference, so the assignment in the
  // return statement at the end fills the cache.
  auto& s = halves[left ? 0 : 1];
  if (s) return s;
  auto tex = std::make_shared<eng::Texture2D>(kSize, kSize);
  paint::Painter p(*tex);
  p.clear();
  // A jagged break down the middle.
  std::vector<Vec2> cut = {{left ? 0.0f : 256.0f, 0}, {left ? 0.0f : 256.0f, 256}, {128, 256}, {122, 196},
                           {136, 170}, {118, 140}, {138, 112}, {120, 84},  {134, 56},   {128, 0}};
  // The clip runs along one outer edge and back through the zigzag around x = 128. Both halves use
  // the same zigzag points, so their broken edges match. The clip has to be set before the cookie
  // is painted.
  p.save();
  p.clipTo(paint::Path::polygon(cut));
  paintCookie(p);
  p.restore();
  return s = finish(tex, left ? "CookieLeft" : "CookieRight");
}

}  // namespace calmora::fortune_art
