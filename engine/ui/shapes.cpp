/*
 * Paints five soft white shapes into one 256 x 256 texture and hands them out as sprites. Except
 * for the solid white square, a pixel's alpha comes from its distance to the shape's edge. The
 * first accessor call builds the whole atlas, and later calls return the same sprites. Regions,
 * clear margins and slice borders depend on one another, so they have to change together.
 */
#include "engine/ui/shapes.h"

#include "engine/core/math/angles.h"

#include <algorithm>
#include <cmath>

namespace eng::ui::shapes {

namespace {

constexpr int kSize = 256;
// Regions of the atlas (pixels).
constexpr Rect kWhite{2, 2, 8, 8};
constexpr Rect kRounded{16, 0, 2 * kRoundedRadius + 8, 2 * kRoundedRadius + 8};  // 88 x 88
constexpr Rect kShadow{112, 0, 144, 144};
constexpr Rect kCircle{0, 144, 112, 112};
constexpr float kShadowRadius = 40, kShadowBlur = 28;

// Signed distance to a rounded box centred at c with half size h and corner radius r.
float roundedBoxDistance(Vec2 p, Vec2 c, Vec2 h, float r) {
  Vec2 q{std::fabs(p.x - c.x) - (h.x - r), std::fabs(p.y - c.y) - (h.y - r)};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  // Negative inside, zero on the edge, positive outside. With h and r both 40 the box becomes a
  // disc: a point 30 right of the centre gives 30 - 40 = -10.
  return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

void paint(Texture2D& t, Rect region, float (*alpha)(Vec2 local, Vec2 size)) {
  for (int y = 0; y < static_cast<int>(region.height); ++y)
    for (int x = 0; x < static_cast<int>(region.width); ++x) {
      float a = alpha({x + 0.5f, y + 0.5f}, region.size());
      t.setPixel(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y,
                 toRgba8(1, 1, 1, clamp01(a)));
    }
}

struct Atlas {
  std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(kSize, kSize, Rgba8{255, 255, 255, 0});
  std::shared_ptr<Sprite> white, rounded, pill, circle, shadow;
  Atlas() {
    Texture2D& t = *texture;
    paint(t, kWhite, [](Vec2, Vec2) { return 1.0f; });
    paint(t, kRounded, [](Vec2 p, Vec2 s) {
      return 0.5f - roundedBoxDistance(p, s * 0.5f, s * 0.5f - Vec2{4, 4}, kRoundedRadius);
    });
    paint(t, kCircle, [](Vec2 p, Vec2 s) { return 0.5f - ((p - s * 0.5f).length() - (s.x * 0.5f - 4)); });
    paint(t, kShadow, [](Vec2 p, Vec2 s) {
      float d = roundedBoxDistance(p, s * 0.5f, s * 0.5f - Vec2{kShadowBlur + 4, kShadowBlur + 4}, kShadowRadius);
      float k = clamp01(0.5f - d / (2 * kShadowBlur));  // 1 deep inside, 0 at the blur's edge
      return k * k * (3 - 2 * k);
    });
    t.apply();
    // Uses the inner 4 x 4 of the 8 x 8 painted pixels, so filtering at the sprite's edge still
    // reads opaque white.
    white = Sprite::create(texture, {kWhite.x + 2, kWhite.y + 2, 4, 4});
    white->name = "shapes/white";
    float rb = kRoundedRadius + 4;
    rounded = Sprite::create(texture, kRounded, {0.5f, 0.5f}, 100, {rb, rb, rb, rb});
    rounded->name = "shapes/rounded";
    // The circle's region is 112 wide, so the borders are 55 each and a 2 pixel strip is left to
    // stretch between the round ends.
    float cb = kCircle.width * 0.5f - 1;
    pill = Sprite::create(texture, kCircle, {0.5f, 0.5f}, 100, {cb, cb, cb, cb});
    pill->name = "shapes/pill";
    circle = Sprite::create(texture, kCircle, {0.5f, 0.5f}, 100);
    circle->name = "shapes/circle";
    float sb = kShadow.width * 0.5f - 2;
    shadow = Sprite::create(texture, kShadow, {0.5f, 0.5f}, 100, {sb, sb, sb, sb});
    shadow->name = "shapes/shadow";
  }
};

const Atlas& atlas() {
  static const Atlas a;
  return a;
}

}  // namespace

const std::shared_ptr<Sprite>& white() { return atlas().white; }
const std::shared_ptr<Sprite>& rounded() { return atlas().rounded; }
const std::shared_ptr<Sprite>& pill() { return atlas().pill; }
const std::shared_ptr<Sprite>& circle() { return atlas().circle; }
const std::shared_ptr<Sprite>& shadow() { return atlas().shadow; }

// Scales the 44 pixel border, margin included, to radius + 4 units: radius 40 gives 1, radius 18
// gives 44 / 22 = 2. Zero or less gives 100, which shrinks the corners almost to nothing.
float radiusMultiplier(float radius) { return radius > 0 ? (kRoundedRadius + 4) / (radius + 4) : 100.0f; }

}  // namespace eng::ui::shapes
