/*
 * Paints the relax meter's pictures in code, with y pointing up. Each face is built in layers from
 * one level, 0 to 4, which picks the disc colours, the blush, the eyes and the mouth. The five
 * faces and the painted heart are made once and shared by later calls, while every fillBar call
 * paints a new texture.
 */
#include "game/app/play/relax_art.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "game/app/hub_look.h"

#include <numbers>

namespace calmora::relax_art {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Vec2;

// The faces are drawn at 200 pixels per unit, two pixels to a canvas unit, so 224 pixels cover 112
// units. The drawing code below uses fixed pixel positions around x = 112, which must move along
// if this size changes.
constexpr int kFacePixels = 224;
constexpr float kPi = std::numbers::pi_v<float>;

struct FaceLook {
  Color light, dark;
};

// Indexed by level, so the order must match the cases in eyes and mouth.
const FaceLook kLooks[5] = {
    {{0.86f, 0.90f, 0.96f, 1}, {0.66f, 0.74f, 0.86f, 1}},  // drowsy
    {{0.84f, 0.95f, 0.88f, 1}, {0.56f, 0.80f, 0.68f, 1}},  // easing
    {{1.00f, 0.94f, 0.70f, 1}, {0.95f, 0.78f, 0.38f, 1}},  // content
    {{1.00f, 0.86f, 0.72f, 1}, {0.96f, 0.64f, 0.46f, 1}},  // happy
    {{1.00f, 0.80f, 0.80f, 1}, {0.94f, 0.52f, 0.56f, 1}},  // blissful
};

const Color kInk{0.30f, 0.24f, 0.24f, 1};
const Color kBlush{0.98f, 0.55f, 0.55f, 0.45f};

// Starts at the bottom tip, 0.9 s below c, and draws the left half up to the notch 0.35 s above
// it, then the mirrored right half back down. With c.y = 60 and s = 44 the tip is at y = 20.4 and
// the notch at 75.4.
paint::Path heartPath(Vec2 c, float s) {
  paint::Path p;
  p.moveTo({c.x, c.y - 0.9f * s});
  p.cubicTo({c.x - 1.3f * s, c.y - 0.1f * s}, {c.x - 0.9f * s, c.y + 1.0f * s}, {c.x, c.y + 0.35f * s});
  p.cubicTo({c.x + 0.9f * s, c.y + 1.0f * s}, {c.x + 1.3f * s, c.y - 0.1f * s}, {c.x, c.y - 0.9f * s});
  p.close();
  return p;
}

void eyes(paint::Painter& p, int level) {
  for (float side : {-1.0f, 1.0f}) {
    // The eyes sit 36 pixels either side of the middle, at x = 76 and x = 148.
    Vec2 e{112 + side * 36, 124};
    switch (level) {
      case 0:  // closed, drowsy
        // Angles between pi and 2 pi trace the lower half of the ellipse, so the lid sags; the
        // smiling eyes use the upper half and arch.
        p.stroke(paint::Path().arc(e, 16, 9, kPi * 1.1f, kPi * 1.9f), 7, paint::Brush(kInk));
        break;
      case 1:
      case 2:
        p.fill(paint::Path::ellipse(e, 10, level == 1 ? 11 : 13), paint::Brush(kInk));
        p.fill(paint::Path::circle({e.x + 3, e.y + 4}, 3.5f), paint::Brush(Color::white()));
        break;
      case 3:  // smiling eyes
        p.stroke(paint::Path().arc({e.x, e.y - 6}, 16, 14, kPi * 0.1f, kPi * 0.9f), 7, paint::Brush(kInk));
        break;
      // Level 4 gets hearts for eyes.
      default:
        p.fill(heartPath({e.x, e.y + 2}, 17), paint::Brush(Color{0.90f, 0.30f, 0.38f, 1}));
        break;
    }
  }
}

void mouth(paint::Painter& p, int level) {
  Vec2 m{112, 80};
  switch (level) {
    case 0:
      p.stroke(paint::Path().moveTo({m.x - 18, m.y + 4}).lineTo({m.x + 18, m.y + 4}), 7, paint::Brush(kInk));
      break;
    case 1:
      // The lower arc makes a smile whose lowest point is y = 96 - 12 = 84. Level 2 is wider and
      // deeper, reaching 96 - 22 = 74.
      p.stroke(paint::Path().arc({m.x, m.y + 16}, 20, 12, kPi * 1.2f, kPi * 1.8f), 7, paint::Brush(kInk));
      break;
    case 2:
      p.stroke(paint::Path().arc({m.x, m.y + 16}, 28, 22, kPi * 1.15f, kPi * 1.85f), 7, paint::Brush(kInk));
      break;
    // Levels 3 and 4 share the open mouth. Its curve bottoms out at y = 57, and the tongue,
    // reaching down to 58, just fits inside.
    default: {
      paint::Path open;
      open.moveTo({m.x - 34, m.y + 10});
      open.cubicTo({m.x - 30, m.y - 34}, {m.x + 30, m.y - 34}, {m.x + 34, m.y + 10});
      open.close();
      p.fill(open, paint::Brush(Color{0.55f, 0.22f, 0.26f, 1}));
      p.fill(paint::Path::ellipse({m.x, m.y - 14}, 16, 8), paint::Brush(Color{0.98f, 0.55f, 0.58f, 1}));
      break;
    }
  }
}

std::shared_ptr<eng::Sprite> face(int level) {
  auto tex = std::make_shared<eng::Texture2D>(kFacePixels, kFacePixels);
  paint::Painter p(*tex);
  p.clear();
  // The level is not checked here; it must be 0 to 4, which the loop in faces keeps to.
  const FaceLook& look = kLooks[level];
  auto disc = paint::Path::circle({112, 114}, 96);
  p.dropShadow(disc, {{0, -5}, 5, {0.3f, 0.2f, 0.15f, 0.22f}});
  // The gradient's centre lies up and left of the disc's, so the light seems to fall from there,
  // in line with the rim.
  p.fill(disc, paint::Brush::radial({96, 140}, 120, look.light, look.dark));
  p.rim(disc, {{-0.5f, 0.8f}, 14, 8, {1, 1, 1, 0.55f}});
  // The cheeks go on before the eyes and mouth, so the features stay on top.
  if (level >= 2) {
    p.fill(paint::Path::ellipse({112 - 60, 96}, 16, 10), paint::Brush(kBlush));
    p.fill(paint::Path::ellipse({112 + 60, 96}, 16, 10), paint::Brush(kBlush));
  }
  eyes(p, level);
  mouth(p, level);
  tex->apply();
  auto s = eng::Sprite::fromTexture(tex, 200);
  s->name = "RelaxFace" + std::to_string(level);
  return s;
}

}  // namespace

std::array<std::shared_ptr<eng::Sprite>, 5> faces() {
  static std::array<std::shared_ptr<eng::Sprite>, 5> all = [] {
    std::array<std::shared_ptr<eng::Sprite>, 5> a;
    for (int i = 0; i < 5; ++i) a[static_cast<size_t>(i)] = face(i);
    return a;
  }();
  return all;
}

std::shared_ptr<eng::Sprite> heart() {
  // An icon from the hub's set wins and is looked up on every call; the painted heart is made only
  // when there is none.
  if (auto s = look::uiIcon("HEART")) return s;
  static std::shared_ptr<eng::Sprite> painted = [] {
    auto tex = std::make_shared<eng::Texture2D>(128, 128);
    paint::Painter p(*tex);
    p.clear();
    auto h = heartPath({64, 60}, 44);
    p.dropShadow(h, {{0, -3}, 3, {0.5f, 0.1f, 0.15f, 0.3f}});
    p.fill(h, paint::Brush::linear({64, 110}, {64, 20}, {1.0f, 0.55f, 0.60f, 1}, {0.90f, 0.30f, 0.40f, 1}));
    p.rim(h, {{-0.5f, 0.8f}, 8, 4, {1, 1, 1, 0.5f}});
    tex->apply();
    auto s = eng::Sprite::fromTexture(tex);
    s->name = "Heart";
    return s;
  }();
  return painted;
}

std::shared_ptr<eng::Sprite> fillBar(int width, int height) {
  // Twice the canvas size in pixels, matched by 200 pixels per unit below: 404 x 40 becomes 808 x
  // 80. The corner radius of half the height gives fully round ends.
  int w = width * 2, h = height * 2;
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*tex);
  p.clear();
  auto bar = paint::Path::roundedRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, h / 2.0f);
  float fw = static_cast<float>(w);
  p.fill(bar, paint::Brush::linear({0, 0}, {fw, 0},
                                   {{0.0f, {0.70f, 0.82f, 0.96f, 1}},
                                    {0.35f, {0.62f, 0.86f, 0.76f, 1}},
                                    {0.65f, {0.98f, 0.84f, 0.50f, 1}},
                                    {1.0f, {0.95f, 0.52f, 0.45f, 1}}}));
  // A soft gloss along the top.
  p.fill(paint::Path::roundedRect({h * 0.3f, h * 0.55f, fw - h * 0.6f, h * 0.25f}, h * 0.12f),
         paint::Brush(Color{1, 1, 1, 0.35f}));
  tex->apply();
  return eng::Sprite::fromTexture(tex, 200);
}

}  // namespace calmora::relax_art
