/*
 * Supplies the look of the themed controls: shared palette, font size and metric tables, button
 * colours, and the sprites that get tinted with them. The sprites are cut from a texture of this
 * theme's own, painted on the first sprite request and kept from then on. A contrast function and
 * a list of text and ground colours go together, so that the pairs in use can be measured for
 * legibility. The button pairs in that list come from the same functions that pick button colours,
 * so they follow a change there.
 */
#include "engine/ui/theme.h"

#include "engine/core/math/angles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng::ui::theme {

// Built on the first call and shared by reference afterwards, as are the two tables below.
const Palette& palette() {
  static const Palette p;
  return p;
}
const FontSizes& fonts() {
  static const FontSizes f;
  return f;
}
const Metrics& metrics() {
  static const Metrics m;
  return m;
}

Color buttonFill(ButtonStyle s) {
  switch (s) {
    case ButtonStyle::Primary: return palette().accentDeep;
    case ButtonStyle::Soft: return palette().accentSoft;
    case ButtonStyle::Quiet: return palette().surfaceAlt;
  }
  // Reached only by a value outside the three styles, which then gets the plain surface colour.
  return palette().surface;
}

Color buttonInk(ButtonStyle s) { return s == ButtonStyle::Primary ? palette().onAccent : palette().ink; }

ColorBlock buttonColors() {
  ColorBlock c;
  c.normal = Color::white();
  c.highlighted = {0.97f, 0.97f, 0.97f, 1};
  c.pressed = {0.86f, 0.85f, 0.84f, 1};
  // Leaves the colour as it is and fades by alpha alone, while the hover and press tints darken
  // and stay opaque.
  c.disabled = {1, 1, 1, 0.45f};
  c.fadeDuration = 0.08f;
  return c;
}

namespace {

constexpr int kSize = 256;
// Regions of the atlas (pixels).
constexpr Rect kWhite{2, 2, 8, 8};
// The extra 8 is a clear margin of 4 pixels on each side, which keeps the soft edge inside the
// region.
constexpr Rect kRounded{16, 0, 2 * kRoundedRadius + 8, 2 * kRoundedRadius + 8};  // 88 x 88
constexpr Rect kShadow{112, 0, 144, 144};
constexpr Rect kCircle{0, 144, 112, 112};
constexpr float kShadowRadius = 40, kShadowBlur = 28;

// Signed distance to a rounded box centred at c with half size h and corner radius r.
float roundedBoxDistance(Vec2 p, Vec2 c, Vec2 h, float r) {
  Vec2 q{std::fabs(p.x - c.x) - (h.x - r), std::fabs(p.y - c.y) - (h.y - r)};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

void paint(Texture2D& t, Rect region, float (*alpha)(Vec2 local, Vec2 size)) {
  for (int y = 0; y < static_cast<int>(region.height); ++y)
    for (int x = 0; x < static_cast<int>(region.width); ++x) {
      // Samples at the pixel's centre, hence the 0.5, which keeps the shapes symmetric in their
      // regions.
      float a = alpha({x + 0.5f, y + 0.5f}, region.size());
      t.setPixel(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y,
                 toRgba8(1, 1, 1, clamp01(a)));
    }
}

struct Atlas {
  // Unpainted pixels are white with zero alpha, so filtering across an edge changes the alpha and
  // not the colour.
  std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(kSize, kSize, Rgba8{255, 255, 255, 0});
  std::shared_ptr<Sprite> white, rounded, pill, circle, shadow;
  Atlas() {
    Texture2D& t = *texture;
    paint(t, kWhite, [](Vec2, Vec2) { return 1.0f; });
    paint(t, kRounded, [](Vec2 p, Vec2 s) {
      // Makes a ramp one pixel wide across the edge: distance -0.5 gives alpha 1, 0 gives 0.5 and
      // 0.5 gives 0.
      return 0.5f - roundedBoxDistance(p, s * 0.5f, s * 0.5f - Vec2{4, 4}, kRoundedRadius);
    });
    paint(t, kCircle, [](Vec2 p, Vec2 s) { return 0.5f - ((p - s * 0.5f).length() - (s.x * 0.5f - 4)); });
    paint(t, kShadow, [](Vec2 p, Vec2 s) {
      float d = roundedBoxDistance(p, s * 0.5f, s * 0.5f - Vec2{kShadowBlur + 4, kShadowBlur + 4}, kShadowRadius);
      // The box reaches 40 pixels from the centre and the blur 28 more, so alpha ends at 68 of the
      // region's 72.
      float k = clamp01(0.5f - d / (2 * kShadowBlur));  // 1 deep inside, 0 at the blur's edge
      return k * k * (3 - 2 * k);
    });
    t.apply();
    white = Sprite::create(texture, {kWhite.x + 2, kWhite.y + 2, 4, 4});
    white->name = "theme/white";
    // Radius plus margin is exactly half the region, so the borders meet in the middle and the
    // stretched part samples the opaque centre.
    float rb = kRoundedRadius + 4;
    rounded = Sprite::create(texture, kRounded, {0.5f, 0.5f}, 100, {rb, rb, rb, rb});
    rounded->name = "theme/rounded";
    float cb = kCircle.width * 0.5f - 1;
    pill = Sprite::create(texture, kCircle, {0.5f, 0.5f}, 100, {cb, cb, cb, cb});
    pill->name = "theme/pill";
    circle = Sprite::create(texture, kCircle, {0.5f, 0.5f}, 100);
    circle->name = "theme/circle";
    float sb = kShadow.width * 0.5f - 2;
    shadow = Sprite::create(texture, kShadow, {0.5f, 0.5f}, 100, {sb, sb, sb, sb});
    shadow->name = "theme/shadow";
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

// WCAG contrast ratio: the sRGB channels are made linear, weighted into a luminance, and the
// lighter is put on top, so argument order doesn't matter. White against black gives 1.05 / 0.05 =
// 21, equal colours give 1. Alpha is ignored.
float contrastRatio(Color a, Color b) {
  auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  auto luminance = [&](Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); };
  float la = luminance(a), lb = luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05f) / (lb + 0.05f);
}

// Lists 23 pairs: both inks on nine grounds, two single pairs and one per button style. Names
// repeat, so they label a ground and can't serve as keys.
std::vector<TextPair> textPairs() {
  const Palette& p = palette();
  std::vector<TextPair> out;
  for (auto [name, ground] : {std::pair{"background", p.background}, {"backgroundDeep", p.backgroundDeep},
                              {"surface", p.surface}, {"surfaceAlt", p.surfaceAlt}, {"accentSoft", p.accentSoft},
                              {"peach", p.peach}, {"butter", p.butter}, {"mint", p.mint}, {"sky", p.sky}}) {
    out.push_back({name, p.ink, ground});
    out.push_back({name, p.inkSoft, ground});
  }
  out.push_back({"lavender", p.ink, p.lavender});
  out.push_back({"surface", p.accentDeep, p.surface});
  for (auto style : {ButtonStyle::Primary, ButtonStyle::Soft, ButtonStyle::Quiet})
    out.push_back({"button", buttonInk(style), buttonFill(style)});
  return out;
}

float radiusMultiplier(float radius) { return radius > 0 ? (kRoundedRadius + 4) / (radius + 4) : 100.0f; }

// Returns 0 for a height of zero or less, otherwise width / height held to 0..1. 1080 x 1920 gives
// 0.5625, and a square or anything wider gives 1.
float matchFor(float width, float height) {
  if (height <= 0) return 0;
  float aspect = width / height;
  return aspect > 16.0f / 9.0f ? 1.0f : clamp01(aspect);
}

}  // namespace eng::ui::theme
