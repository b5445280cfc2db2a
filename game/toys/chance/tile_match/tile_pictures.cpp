/*
 * Paints the tile textures at run time. A request makes a new texture, sets a painter scale so
 * that drawing works in kDesign units at whatever pixel size was asked for, and runs one draw
 * function through the icon kit. Faces and the back share that path and differ only in background
 * colour and draw function; a face's function is looked up by its id. Nothing is kept between
 * calls, so asking twice paints twice.
 */
#include "game/toys/chance/tile_match/tile_pictures.h"

#include "engine/render/paint/painter.h"
#include "game/app/icons/icon_kit.h"

#include <cmath>
#include <numbers>

namespace calmora::tile_match {
namespace {

using namespace calmora::icons;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vec2 kC{128, 128};
constexpr Color kIvory = rgb(0xFBF6EE);
constexpr Color kBack = rgb(0xB7A6E6);
constexpr Color kStem = rgb(0x8A9A5B);

Vec2 polar(Vec2 c, float r, float a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

// The point lies at the low end of y and the notch at c.y + 0.5 s, upright because y grows upward
// here. For s = 82 round (128, 132) the point is at y 58.2, the notch at 173, and the sides run
// from x 46 to 210.
Path heart(Vec2 c, float s) {
  Path h;
  h.moveTo({c.x, c.y - s * 0.9f})
      .cubicTo({c.x - s * 0.3f, c.y - s * 0.55f}, {c.x - s, c.y - s * 0.1f}, {c.x - s, c.y + s * 0.35f})
      .cubicTo({c.x - s, c.y + s * 0.85f}, {c.x - s * 0.25f, c.y + s * 0.95f}, {c.x, c.y + s * 0.5f})
      .cubicTo({c.x + s * 0.25f, c.y + s * 0.95f}, {c.x + s, c.y + s * 0.85f}, {c.x + s, c.y + s * 0.35f})
      .cubicTo({c.x + s, c.y - s * 0.1f}, {c.x + s * 0.3f, c.y - s * 0.55f}, {c.x, c.y - s * 0.9f})
      .close();
  return h;
}

// A pointed oval from `base` along angle `a`.
Path leafShape(Vec2 base, float len, float width, float a) {
  // n is d turned a quarter circle. `width` offsets the control points, not the edge: the curve
  // reaches only about 0.71 of it, so 34 gives roughly 24 to each side.
  Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
  Vec2 tip = base + d * len;
  Path p;
  p.moveTo(base)
      .cubicTo(base + d * (len * 0.2f) + n * width, tip - d * (len * 0.3f) + n * width * 0.9f, tip)
      .cubicTo(tip - d * (len * 0.3f) - n * width * 0.9f, base + d * (len * 0.2f) - n * width, base)
      .close();
  return p;
}

void drawHeart(Kit& k) {
  k.body(heart({128, 132}, 82), pal::rose);
  k.gloss({96, 170}, 20, 13);
}

void drawStar(Kit& k) {
  k.body(Kit::star({128, 124}, 90, 40, 5, 0, 10), pal::honey);
  k.gloss({108, 150}, 16, 11);
}

void drawFlower(Kit& k) {
  Path petals;
  // Petals stand 72 degrees apart, the first pointing straight up. Their sharp bases all meet at
  // the centre, where the ball drawn next hides them.
  for (int i = 0; i < 5; ++i) petals.append(leafShape({128, 128}, 86, 34, kPi / 2 + static_cast<float>(i) * 2 * kPi / 5));
  k.body(petals, pal::lavender);
  k.ball({128, 128}, 27, pal::butter, false);
}

void drawLeaf(Kit& k) {
  Path leaf = leafShape({62, 58}, 176, 62, kPi / 4);
  k.body(leaf, pal::sage);
  k.line(Path::curve({70, 66}, {112, 104}, {150, 140}, {182, 176}), tint(pal::sage, -0.3f), 7);
  for (int i = 0; i < 3; ++i) {
    float t = 0.3f + 0.2f * static_cast<float>(i);
    // Follows the straight line between the midrib's ends: t = 0.5 gives (126, 121). The two side
    // veins are mirror images across the leaf's diagonal.
    Vec2 on{70 + 112 * t, 66 + 110 * t};
    k.line(Path().moveTo(on).lineTo(on + Vec2{-26, 10}), tint(pal::sage, -0.25f), 5);
    k.line(Path().moveTo(on).lineTo(on + Vec2{10, -26}), tint(pal::sage, -0.25f), 5);
  }
  k.line(Path().moveTo({62, 58}).quadTo({50, 44}, {44, 34}), kStem, 8);
}

void drawMoon(Kit& k) {
  auto moon = k.p.fillMaskOf(Path::circle({124, 128}, 86));
  moon.subtract(k.p.fillMaskOf(Path::circle({166, 156}, 74)));
  // The rectangle is the bounding box of the outer circle (124 - 86 = 38, 128 - 86 = 42, side 2 *
  // 86), so it must change along with that circle.
  k.body(moon, {38, 42, 172, 172}, pal::blue);
  k.sparkle({180, 76}, 20, pal::butter);
}

void drawSun(Kit& k) {
  Path rays;
  for (int i = 0; i < 10; ++i) {
    float a = static_cast<float>(i) * kPi / 5;
    // Rays are 0.628 rad apart and 0.44 rad wide at the base, so neighbours stay separate. Their
    // inner edges lie just outside the disc's radius of 58.
    rays.append(Kit::roundedPolygon({polar(kC, 98, a), polar(kC, 62, a + 0.22f), polar(kC, 62, a - 0.22f)}, 5));
  }
  k.body(rays, pal::peach);
  k.ball(kC, 58, pal::honey);
}

void drawCherries(Kit& k) {
  // Stems go first, so that the cherries cover their lower ends; both start inside a ball and meet
  // at (150, 214).
  k.line(Path().moveTo({88, 96}).quadTo({104, 170}, {150, 214}), kStem, 8);
  k.line(Path().moveTo({172, 82}).quadTo({162, 160}, {150, 214}), kStem, 8);
  k.body(leafShape({150, 212}, 64, 20, -0.15f), pal::sage);
  k.ball({86, 80}, 44, pal::coral);
  k.ball({172, 68}, 44, tint(pal::coral, -0.08f));
}

void drawDrop(Kit& k) {
  k.body(Kit::drop({128, 34}, 192), pal::sky);
  k.gloss({104, 104}, 14, 24);
  k.gloss({150, 70}, 8, 6, 0.5f);
}

void drawButterfly(Kit& k) {
  Path wings;
  wings.addEllipse({86, 158}, 50, 44).addEllipse({170, 158}, 50, 44);
  wings.addEllipse({94, 88}, 36, 32).addEllipse({162, 88}, 36, 32);
  k.body(wings, pal::teal);
  for (Vec2 spot : {Vec2{78, 166}, Vec2{178, 166}}) k.p.fill(Path::circle(spot, 14), tint(pal::teal, 0.6f));
  // Painted over the wings to cover their join. It reaches y 194, so the feelers starting at 192
  // grow out of it.
  k.body(Path::roundedRect({118, 56, 20, 138}, 10), tint(pal::slate, -0.1f), false);
  k.line(Path().moveTo({124, 192}).quadTo({116, 214}, {100, 222}), tint(pal::slate, -0.1f), 5);
  k.line(Path().moveTo({132, 192}).quadTo({140, 214}, {156, 222}), tint(pal::slate, -0.1f), 5);
}

using Draw = void (*)(Kit&);
// Indexed by picture id, so reordering changes which motif an id shows. Raising kPictureCount
// without adding a function leaves a null entry that paintOn would call.
constexpr Draw kMotifs[kPictureCount] = {drawHeart, drawStar,     drawFlower, drawLeaf,     drawMoon,
                                         drawSun,   drawCherries, drawDrop,   drawButterfly};

std::shared_ptr<eng::Texture2D> paintOn(int size, Color background, void (*draw)(Kit&)) {
  auto tex = std::make_shared<eng::Texture2D>(size, size);
  eng::paint::Painter painter(*tex);
  painter.clear(background);
  float s = static_cast<float>(size) / kDesign;
  painter.scale(s, s);
  Kit kit(painter);
  draw(kit);
  tex->apply();
  return tex;
}

}  // namespace

eng::Color faceColor() { return kIvory; }
eng::Color backColor() { return kBack; }

std::shared_ptr<eng::Texture2D> facePicture(int id, int size) {
  // An id outside the table, such as -1 or 9, paints the heart.
  if (id < 0 || id >= kPictureCount) id = 0;
  return paintOn(size, kIvory, kMotifs[id]);
}

std::shared_ptr<eng::Texture2D> backPicture(int size) {
  // paintOn takes a plain function pointer, so this lambda can't capture anything.
  return paintOn(size, kBack, [](Kit& k) {
    // A quiet lattice of dots round one small flower, so every back looks alike.
    Color dot = tint(kBack, 0.35f);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x) {
        // Dots sit at 32, 80, 128, 176 and 224 on both axes; the middle one makes room for the
        // flower. The upward petal ends at y 174, over the dot at 176, so the flower is painted
        // after the dots.
        if (x == 2 && y == 2) continue;
        k.p.fill(Path::circle({32 + 48.0f * x, 32 + 48.0f * y}, 6), dot);
      }
    Path petals;
    for (int i = 0; i < 5; ++i) petals.append(leafShape(kC, 46, 18, kPi / 2 + static_cast<float>(i) * 2 * kPi / 5));
    k.body(petals, tint(kBack, 0.7f), false);
    k.ball(kC, 13, pal::butter, false);
  });
}

}  // namespace calmora::tile_match
