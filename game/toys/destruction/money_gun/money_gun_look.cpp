/*
 * Paints and synthesizes what the money gun needs, with no asset files: the banknote, the gun's
 * skins, small pictures of those skins and the spraying sound. One table of skins feeds both the
 * textures and the pictures through paintSkin, so they agree in order and pattern. The note, the
 * skin textures and the sound are made on first use and then shared, while the pictures are
 * painted anew at each call.
 */
#include "game/toys/destruction/money_gun/money_gun_look.h"

#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/core/math/angles.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/toy_sounds.h"

#include <cmath>

namespace calmora::money_gun {
namespace {

using eng::Color;
using eng::Vec2;
namespace paint = eng::paint;

// Paints the note in layers, each covering the last: paper, frames, portrait, then seals and
// values. The two seals take one diagonal of the note and the two "100"s the other.
std::shared_ptr<eng::Texture2D> makeNote() {
  const int w = 256, h = 128;
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*tex);
  const Color paper{0.72f, 0.86f, 0.70f, 1}, ink{0.20f, 0.45f, 0.30f, 1}, light{0.86f, 0.94f, 0.84f, 1};
  p.fill(paint::Path::rect({0, 0, float(w), float(h)}), paint::Brush::linear({0, 0}, {float(w), float(h)}, paper, light));
  p.stroke(paint::Path::roundedRect({7, 7, float(w) - 14, float(h) - 14}, 6), 4, ink);
  p.stroke(paint::Path::roundedRect({14, 14, float(w) - 28, float(h) - 28}, 4), 1.5f, ink, 0.6f);
  // The portrait in its oval, and the value's seals in the corners.
  p.fill(paint::Path::ellipse({w * 0.5f, h * 0.5f}, 34, 42), paint::Brush::radial({w * 0.5f, h * 0.55f}, 44, light, paper));
  p.stroke(paint::Path::ellipse({w * 0.5f, h * 0.5f}, 34, 42), 3, ink);
  p.fill(paint::Path::circle({w * 0.5f, h * 0.58f}, 13), ink, 0.75f);
  p.fill(paint::Path::ellipse({w * 0.5f, h * 0.30f}, 20, 14), ink, 0.75f);
  for (Vec2 c : {Vec2{40, 38}, Vec2{w - 40.0f, h - 38.0f}}) {
    p.fill(paint::Path::circle(c, 18), ink, 0.85f);
    p.fill(paint::Path::circle(c, 11), light);
  }
  p.text("100", {w - 78.0f, 26}, 26, ink);
  p.text("100", {22, h - 46.0f}, 26, ink);
  tex->apply();
  return tex;
}

// `base` covers the whole surface and `mark` draws the pattern over it.
struct Skin {
  Color base, mark;
  int pattern;  // 0 plain sheen, 1 stripes, 2 dots, 3 camouflage, 4 checks
};

// A skin's place here is its index in both skinTextures and skinPictures. The array length is
// kSkins, so extra rows fail to compile, while missing ones would be zeroed, fully transparent
// skins.
const Skin kSkins_[kSkins] = {
    {{0.96f, 0.76f, 0.30f, 1}, {1.00f, 0.92f, 0.62f, 1}, 0},  // gold
    {{0.30f, 0.30f, 0.36f, 1}, {0.95f, 0.78f, 0.35f, 1}, 1},  // black with gold stripes
    {{0.98f, 0.58f, 0.72f, 1}, {1.00f, 0.92f, 0.95f, 1}, 2},  // pink with dots
    {{0.46f, 0.56f, 0.38f, 1}, {0.30f, 0.38f, 0.26f, 1}, 3},  // camouflage
    {{0.45f, 0.70f, 0.95f, 1}, {0.90f, 0.96f, 1.00f, 1}, 4},  // sky blue checks
};

// Fills a square of side `size` from its origin, ignoring any outline; a caller that wants a shape
// sets a clip first. Patterns are laid out in eighths of the side, so they scale with it: for 128,
// u is 16.
void paintSkin(paint::Painter& p, const Skin& s, float size) {
  p.fill(paint::Path::rect({0, 0, size, size}), paint::Brush::linear({0, 0}, {0, size}, s.base, s.base * 0.85f + s.mark * 0.15f));
  const float u = size / 8;
  switch (s.pattern) {
    case 0:
      p.fill(paint::Path::rect({0, size * 0.55f, size, size * 0.12f}), s.mark, 0.45f);
      break;
    case 1:
      // Stripes start at 1, 3, 5 and 7 eighths: for 128, at 16, 48, 80 and 112, each 8 thick.
      for (int i = 0; i < 4; ++i) p.fill(paint::Path::rect({0, u * (1 + 2 * i), size, u * 0.5f}), s.mark);
      break;
    case 2:
      // Odd rows move over by one eighth to stagger the dots, so their last dot is centred on the
      // edge, at 8 * u, and half of it is cut off.
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) p.fill(paint::Path::circle({u * (1 + 2 * x) + (y % 2) * u, u * (1 + 2 * y)}, u * 0.45f), s.mark);
      break;
    case 3:
      // Blotches placed by hand in eighths: {5, 1.4} lands at (80, 22.4) for a side of 128.
      for (Vec2 c : {Vec2{1.5f, 2}, Vec2{5, 1.4f}, Vec2{3.4f, 4.2f}, Vec2{6.6f, 5}, Vec2{1.6f, 6.4f}, Vec2{5, 7}})
        p.fill(paint::Path::ellipse(c * u, u * 1.3f, u * 0.8f), s.mark);
      // Smaller patches go on top, in a fixed brown that does not come from the skin.
      for (Vec2 c : {Vec2{3.2f, 1.2f}, Vec2{6.8f, 2.8f}, Vec2{1, 4.4f}, Vec2{4.6f, 5.8f}})
        p.fill(paint::Path::ellipse(c * u, u * 0.9f, u * 0.6f), Color{0.62f, 0.56f, 0.40f, 1});
      break;
    // Pattern 4 and any number without a case: an 8 by 8 board with the cells of even x + y
    // marked.
    default:
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if ((x + y) % 2 == 0) p.fill(paint::Path::rect({u * x, u * y, u, u}), s.mark, 0.7f);
      break;
  }
}

std::vector<std::shared_ptr<eng::Texture2D>> makeSkins() {
  std::vector<std::shared_ptr<eng::Texture2D>> out;
  for (const Skin& s : kSkins_) {
    auto tex = std::make_shared<eng::Texture2D>(128, 128);
    paint::Painter p(*tex);
    paintSkin(p, s, 128);
    tex->apply();
    out.push_back(tex);
  }
  return out;
}

// Synthesizes 1.2 seconds meant to repeat without a gap. The random generator has a fixed seed, so
// the ticks come out the same on each run.
eng::audio::ClipPtr makeLoop() {
  using namespace eng::audio::synth;
  const float length = 1.2f;
  Rng rng = recipeRng(3, 0x6d6f6e);
  SynthBuilder b(length);
  // The motor: a low buzzing hum with a slow wobble, whole cycles per loop.
  b.add(0.0f, length, [&](float t) {
    // The wobble makes 5 full turns, so it is back at 1 at both ends; there the hums have run 95 *
    // 1.2 = 114 and 190 * 1.2 = 228 whole cycles and meet at the seam.
    const float wob = 1 + 0.04f * std::sin(2 * eng::kPi * t * 5 / length);
    return 0.10f * std::sin(2 * eng::kPi * 95.0f * t * wob) + 0.05f * std::sin(2 * eng::kPi * 190.0f * t);
  });
  // Paper flicking past the rollers: short bright ticks, fifteen to a loop, each its own pitch.
  for (int i = 0; i < 15; ++i) {
    // One tick each 0.08 seconds, the last at 1.12.
    const float at = length * static_cast<float>(i) / 15.0f;
    const float hz = 2600.0f + 1400.0f * rng.uniform();
    addNoiseBurst(b, at, {FilterType::BandPass, hz, 1.4f, 0.0008f, 0.018f, 0.55f, rng.uniform() * 0.4f - 0.2f},
                  rng.next(), true);
  }
  b.highPass(40.0f, 4, true);  // felt, not heard
  finishLoop(b, 0.5f);
  return b.build("moneygun:spray");
}

}  // namespace

const std::shared_ptr<eng::Texture2D>& noteTexture() {
  static const auto tex = makeNote();
  return tex;
}

const std::vector<std::shared_ptr<eng::Texture2D>>& skinTextures() {
  static const auto skins = makeSkins();
  return skins;
}

// Draws a picture of the gun for each skin, in table order. Each call makes new textures, so a
// caller should keep the result.
std::vector<std::shared_ptr<eng::Sprite>> skinPictures() {
  std::vector<std::shared_ptr<eng::Sprite>> out;
  for (const Skin& s : kSkins_) {
    const float size = 128;
    auto tex = std::make_shared<eng::Texture2D>(128, 128);
    paint::Painter p(*tex);
    // The gun leaves much of the square unpainted, so the background has to be cleared first.
    p.clear();
    // A little gun in the skin: body, grip and the note slot.
    const paint::Path body = paint::Path::roundedRect({18, 62, 92, 34}, 12);
    const paint::Path grip = paint::Path::roundedRect({30, 22, 26, 50}, 9);
    p.dropShadow(body, {});
    // paintSkin fills the full square, so the clip cuts it to the body. Restoring before the
    // grip's turn keeps one clip from limiting the other, and using the same square twice lets the
    // pattern run on across both parts.
    p.save();
    p.clipTo(body);
    paintSkin(p, s, size);
    p.restore();
    p.save();
    p.clipTo(grip);
    paintSkin(p, s, size);
    p.restore();
    p.fill(paint::Path::roundedRect({104, 66, 14, 26}, 4), Color{0.25f, 0.25f, 0.3f, 1});
    // The same green as the note's paper.
    p.fill(paint::Path::roundedRect({34, 94, 60, 12}, 3), Color{0.72f, 0.86f, 0.70f, 1});
    p.rim(body, {});
    tex->apply();
    out.push_back(eng::Sprite::fromTexture(tex));
  }
  return out;
}

eng::audio::ClipPtr sprayLoop() {
  static const auto clip = makeLoop();
  return clip;
}

// Registers the loop under the same id that moneyGunDef uses. The ticks fall throughout the clip,
// hence the setting for its transients.
void registerSounds() {
  constexpr const char* kToy = "BANTIEN";
  registerToyClip(kToy, "spray", [] { return sprayLoop(); }, {.loop = true, .transientSeconds = kAttacksThroughout});
}

}  // namespace calmora::money_gun
