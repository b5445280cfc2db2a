/*
 * Paints the toy's pictures and synthesizes its sounds in code. Each picture maker clears a new
 * texture, paints it from back to front with y running upward, and calls apply() before handing it
 * on. The public functions keep each result in a local static, so the first call does the work and
 * later ones share the same object. Pixel sizes and pixels per unit together set the size in the
 * scene, where colliders are given to match.
 */
#include "game/toys/calm/fizz_tablet/fizz_tablet_art.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <cmath>

namespace calmora::fizz_tablet_art {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Rect;
using eng::Vec2;

// 300 by 470 pixels make 3.0 by 4.7 units, the same size as the scene's touch box. The pivot at
// the bottom centre lets the glass stand at the table's height without an offset.
std::shared_ptr<eng::Sprite> makeGlass() {
  constexpr int w = 300, h = 470;
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  // A tumbler a little wider at the rim: a faint body, bright edges, a thick base and a long
  // highlight down the left.
  const std::array<Vec2, 4> body{Vec2{18, 6}, Vec2{w - 18.0f, 6}, Vec2{w - 4.0f, h - 6.0f}, Vec2{4, h - 6.0f}};
  const paint::Path outline = paint::Path::polygon(body);
  p.fill(outline, paint::Brush::linear({0, 0}, {w, 0}, Color{0.85f, 0.93f, 1, 0.20f}, Color{0.75f, 0.85f, 0.95f, 0.10f}));
  // A cool dark line outside the bright edge: the glass bends the wall behind it.
  p.stroke(outline, 9, paint::Brush(Color{0.32f, 0.45f, 0.56f, 0.35f}));
  // The 4 pixel white line runs down the middle of the 9 pixel dark one, leaving 2.5 pixels of
  // dark on either side. Drawn in the other order, the dark would dull the white.
  p.stroke(outline, 4, paint::Brush(Color{1, 1, 1, 0.85f}));
  p.fill(paint::Path::roundedRect(Rect{20, 6, w - 40.0f, 16}, 6), paint::Brush(Color{0.85f, 0.93f, 1, 0.55f}));
  p.fill(paint::Path::roundedRect(Rect{30, 40, 14, h - 110.0f}, 7), paint::Brush(Color{1, 1, 1, 0.45f}));
  p.fill(paint::Path::roundedRect(Rect{52, 60, 6, h - 200.0f}, 3), paint::Brush(Color{1, 1, 1, 0.25f}));
  p.fill(paint::Path::roundedRect(Rect{w - 46.0f, 80, 8, h - 220.0f}, 4), paint::Brush(Color{1, 1, 1, 0.2f}));
  // The rim's ellipse is centred 8 pixels below the top: its radius of 6 and half its 3 pixel line
  // reach 7.5, so it just fits the texture.
  p.stroke(paint::Path::ellipse({w / 2.0f, h - 8.0f}, w / 2.0f - 6, 6), 3, paint::Brush(Color{1, 1, 1, 0.8f}));
  tex->apply();
  return eng::Sprite::create(tex, {0, 0, w, h}, {0.5f, 0});
}

std::shared_ptr<eng::Sprite> makeWater() {
  constexpr int w = 32, h = 64;
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  // Deeper at the bottom, darker toward the sides as a round glass of water looks.
  p.fill(paint::Path::rect(Rect{0, 0, w, h}),
         paint::Brush::linear({0, 0}, {0, h}, Color{0.84f, 0.91f, 0.97f, 0.92f}, Color{0.94f, 0.98f, 1.0f, 0.76f}));
  // This second layer shades only across the width: dark at both sides, nothing at 30%, and a
  // faint white at 62%, leaving the vertical gradient visible beneath.
  p.fill(paint::Path::rect(Rect{0, 0, w, h}),
         paint::Brush::linear({0, 0}, {w, 0}, {{0, Color{0.45f, 0.55f, 0.65f, 0.26f}}, {0.3f, Color{1, 1, 1, 0.0f}},
                                               {0.62f, Color{1, 1, 1, 0.12f}}, {1, Color{0.45f, 0.55f, 0.65f, 0.28f}}}));
  // The surface: a darker line where the meniscus bends the light, then a bright top.
  p.fill(paint::Path::rect(Rect{0, h - 14.0f, w, 3}), paint::Brush(Color{0.55f, 0.70f, 0.85f, 0.8f}));
  // The surface bands stack without gaps: 50 to 53, 53 to 60, then 60 to 64.
  p.fill(paint::Path::rect(Rect{0, h - 11.0f, w, 7}), paint::Brush(Color{0.90f, 0.97f, 1.0f, 0.9f}));
  p.fill(paint::Path::rect(Rect{0, h - 4.0f, w, 4}), paint::Brush(Color{1, 1, 1, 0.98f}));
  tex->apply();
  // The slice borders keep the bottom 8 and top 14 pixels from stretching. The 14 matches the
  // surface bands, which start at h - 14, so the surface stays equally thick at any water height;
  // change one and the other must follow.
  return eng::Sprite::create(tex, {0, 0, w, h}, {0.5f, 0}, 100, {0, 8, 0, 14});
}

// The pill is 90 by 24 pixels inside a 3 pixel margin that leaves room for its outline. At 106
// pixels per unit that is about 0.85 by 0.23 units, close to the 0.86 by 0.24 collider in the
// scene.
std::shared_ptr<eng::Sprite> makeTablet() {
  constexpr int w = 96, h = 30;
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  const paint::Path pill = paint::Path::roundedRect(Rect{3, 3, w - 6.0f, h - 6.0f}, 11);
  p.fill(pill, paint::Brush::linear({0, 0}, {0, h}, Color{0.88f, 0.86f, 0.80f, 1}, Color{1, 1, 0.98f, 1}));
  p.stroke(pill, 2, paint::Brush(Color{0.78f, 0.74f, 0.66f, 1}));
  p.fill(paint::Path::rect(Rect{w / 2.0f - 1, 6, 2, h - 12.0f}), paint::Brush(Color{0.75f, 0.72f, 0.65f, 0.8f}));
  tex->apply();
  return eng::Sprite::fromTexture(tex, 106);
}

std::shared_ptr<eng::Sprite> makeFace() {
  constexpr int s = 192;
  auto tex = std::make_shared<eng::Texture2D>(s, s);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  const Vec2 c{s / 2.0f, s / 2.0f};
  const paint::Path head = paint::Path::circle(c, s * 0.44f);
  // The shadow has to come before the head's fill, which covers all of it but the offset edge.
  p.dropShadow(head, {{2, -4}, 5, Color{0, 0, 0, 0.2f}});
  p.fill(head, paint::Brush::radial(c + Vec2{-14, 18}, s * 0.5f, Color{1.0f, 0.90f, 0.78f, 1}, Color{0.98f, 0.78f, 0.62f, 1}));
  const Color ink{0.35f, 0.22f, 0.18f, 1};
  // Eyes closed in a smile, rosy cheeks, lips puckered to sip.
  for (float side : {-1.0f, 1.0f}) {
    // `side` mirrors the eye and cheek about the centre. The ends sit at 22 and the handles at 34,
    // so the lid arches up to 31 at its middle.
    p.stroke(paint::Path::curve(c + Vec2{side * 40 - 16, 22}, c + Vec2{side * 40 - 8, 34}, c + Vec2{side * 40 + 8, 34},
                                c + Vec2{side * 40 + 16, 22}),
             6, paint::Brush(ink));
    p.fill(paint::Path::ellipse(c + Vec2{side * 52, -12}, 18, 11), paint::Brush(Color{1.0f, 0.55f, 0.55f, 0.45f}));
  }
  p.fill(paint::Path::ellipse(c + Vec2{0, -36}, 14, 17), paint::Brush(Color{0.85f, 0.35f, 0.38f, 1}));
  p.fill(paint::Path::ellipse(c + Vec2{0, -36}, 6, 8), paint::Brush(Color{0.45f, 0.15f, 0.18f, 1}));
  tex->apply();
  return eng::Sprite::fromTexture(tex, 120);
}

std::shared_ptr<eng::Sprite> makeHint() {
  constexpr int w = 360, h = 96;
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  const paint::Path tag = paint::Path::roundedRect(Rect{6, 10, w - 12.0f, h - 20.0f}, 34);
  p.dropShadow(tag, {{0, -4}, 6, Color{0, 0, 0, 0.18f}});
  p.fill(tag, paint::Brush(Color{1, 1, 1, 0.95f}));
  const char* text = "Tap the glass";
  const float size = 40;
  // Centred by measured width: text 260 pixels wide would start at x 50. New wording has to fit
  // the 348 pixel tag.
  p.text(text, {(w - p.measureText(text, size)) / 2, 34}, size, paint::Brush(Color{0.30f, 0.36f, 0.52f, 1}));
  tex->apply();
  return eng::Sprite::fromTexture(tex, 100);
}

std::shared_ptr<eng::Texture2D> makeBubble() {
  constexpr int n = 48;
  auto tex = std::make_shared<eng::Texture2D>(n, n);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  const Vec2 c{n / 2.0f, n / 2.0f};
  const float r = n * 0.42f;
  p.fill(paint::Path::circle(c, r), paint::Brush::radial(c, r, r, {{0, Color{1, 1, 1, 0.08f}}, {0.75f, Color{0.9f, 0.96f, 1, 0.2f}},
                                                                   {1, Color{0.9f, 0.96f, 1, 0.35f}}}));
  // With r about 20.2, this line covers 17.2 to 20.2 and the white one below 15.2 to 17.2, so the
  // two rings meet without overlapping.
  p.stroke(paint::Path::circle(c, r - 1.5f), 3, paint::Brush(Color{0.30f, 0.42f, 0.55f, 0.75f}));
  p.stroke(paint::Path::circle(c, r - 4), 2, paint::Brush(Color{1, 1, 1, 0.7f}));
  p.fill(paint::Path::circle(c + Vec2{-r * 0.38f, r * 0.38f}, r * 0.22f), paint::Brush(Color{1, 1, 1, 0.95f}));
  tex->apply();
  return tex;
}

eng::audio::ClipPtr makeFizz() {
  using namespace eng::audio::synth;
  const float length = 8.0f;
  Rng rng = recipeRng(1, 0x66697a7a);
  SynthBuilder b(length);
  WhiteNoise hiss(rng.next());
  // The noise and the filter keep state from sample to sample; the lambda captures them by
  // reference so the hiss runs on unbroken.
  Biquad band(b.rate(), FilterType::HighPass, 3500.0f, 0.7f);
  // A steady fizz that thins out, with thousands of tiny pops over it.
  b.add(0.0f, length, [&](float t) {
    // Rises over 0.15 seconds to avoid a click, then decays: at 5 seconds it is down to 37%, at 8
    // to about 20%.
    const float env = std::min(1.0f, t / 0.15f) * std::exp(-t / 5.0f);
    return band.process(hiss.next()) * env * 0.35f;
  });
  for (int i = 0; i < 700; ++i) {
    // The power crowds the pops toward the start: a draw of 0.5 lands at 2.6 seconds rather than
    // 4.
    const float t = length * std::pow(rng.uniform(), 1.6f);
    addBubble(b, t, 1800.0f + 2600.0f * rng.uniform(), 0.4f, 0.004f + 0.004f * rng.uniform(),
              0.05f + 0.1f * rng.uniform() * std::exp(-t / 4.0f), rng.uniform() * 1.2f - 0.6f);
  }
  b.blockDc();
  b.lowPass(10000.0f);  // the body of the sound without its thin, hard top
  finishOneShot(b, 0.5f, 0.6f);
  return b.build("fizz:fizz");
}

eng::audio::ClipPtr makeDrink() {
  using namespace eng::audio::synth;
  const float length = 3.2f;
  Rng rng = recipeRng(2, 0x66697a7a);
  SynthBuilder b(length);
  // Four slow gulps: a low throat thump and a watery bloop each, and a contented sigh at the end.
  for (int i = 0; i < 4; ++i) {
    // The gulps start at 0.25, 0.87, 1.49 and 2.11 seconds, so the last is over before the sigh at
    // 2.75. More gulps or wider spacing would need a later sigh and a longer clip.
    const float t = 0.25f + 0.62f * static_cast<float>(i);
    addNoiseBurst(b, t, {FilterType::LowPass, 380.0f, 0.9f, 0.01f, 0.06f, 0.9f}, rng.next());
    addBubble(b, t + 0.04f, 260.0f + 40.0f * rng.uniform(), 1.6f, 0.07f, 0.45f);
    addTone(b, t, 95.0f, 0.008f, 0.08f, 0.35f);
  }
  addNoiseBurst(b, 2.75f, {FilterType::BandPass, 900.0f, 0.6f, 0.08f, 0.18f, 0.25f}, rng.next());
  b.blockDc();
  finishOneShot(b, 0.6f, 0.1f);
  return b.build("fizz:drink");
}

}  // namespace

// Each use defines an accessor whose static is filled on the first call. Callers get a shared
// pointer to one sprite, so changing that sprite changes it for all of them.
#define CALMORA_ONCE(name, maker)            \
  std::shared_ptr<eng::Sprite> name() {      \
    static const auto s = maker();           \
    return s;                                \
  }
CALMORA_ONCE(glass, makeGlass)
CALMORA_ONCE(water, makeWater)
CALMORA_ONCE(tablet, makeTablet)
CALMORA_ONCE(face, makeFace)
CALMORA_ONCE(hint, makeHint)
#undef CALMORA_ONCE

std::shared_ptr<eng::Texture2D> bubble() {
  // Written out because the macro returns sprites, while the particle system takes a plain
  // texture.
  static const auto t = makeBubble();
  return t;
}

// The scene and the registered callback both come through here, so they get the same clip and the
// synthesis runs once.
eng::audio::ClipPtr fizz() {
  static const eng::audio::ClipPtr c = makeFizz();
  return c;
}

eng::audio::ClipPtr drink() {
  static const eng::audio::ClipPtr c = makeDrink();
  return c;
}

// Passes callbacks rather than clips, so a sound is synthesized only when something asks for it.
// `kToy` has to match the id in fizzTabletDef(). The fizz is marked as having attacks throughout
// because its pops are spread over the whole clip.
void registerSounds() {
  constexpr const char* kToy = "CSUI";
  registerToyClip(kToy, "fizz", [] { return fizz(); }, {.transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "drink", [] { return drink(); });
}

}  // namespace calmora::fizz_tablet_art
