/*
 * Paints the petal toy's sprites into textures and synthesises its tearing sounds, all in code.
 * The functions in the unnamed namespace do the work, and the public ones keep the results in
 * function-local statics. The first call to one of these pays for the painting or synthesis, and
 * later calls hand back the same shared objects. registerSounds() goes through pluck(), so the
 * registry and the scene share the same clips.
 */
#include "game/toys/calm/petals/petals_art.h"

#include "engine/audio/synth/recipe_kit.h"
#include "engine/core/random.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <cmath>
#include <string>

namespace calmora::petals_art {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Rect;
using eng::Vec2;

// The canvas has y pointing up: the shape starts at y = 4, the gradient runs from the base colour
// at 0 to the tip colour at h, and the pivot lies 0.02 * 300 = 6 pixels from the bottom. The scene
// turns petals about that pivot, so moving it shifts the whole ring.
std::shared_ptr<eng::Sprite> makePetal(Color tip, Color base, Color vein) {
  constexpr int w = 80, h = 300;
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  // A long rounded petal, narrow at its base, with a notched tip and a faint middle vein.
  paint::Path shape;
  // The left side goes up first, then two short curves dip to h - 10 between shoulders at h - 8 to
  // make the notch. The right side mirrors the left, so paired x factors add up to 1 (0.05 and
  // 0.95, 0.22 and 0.78); change them in pairs.
  shape.moveTo({w / 2.0f, 4})
      .cubicTo({w * 0.05f, 60}, {w * 0.02f, h * 0.75f}, {w * 0.22f, h - 8.0f})
      .cubicTo({w * 0.35f, h - 2.0f}, {w * 0.45f, h - 14.0f}, {w / 2.0f, h - 10.0f})
      .cubicTo({w * 0.55f, h - 14.0f}, {w * 0.65f, h - 2.0f}, {w * 0.78f, h - 8.0f})
      .cubicTo({w * 0.98f, h * 0.75f}, {w * 0.95f, 60}, {w / 2.0f, 4});
  p.fill(shape, paint::Brush::linear({0, 0}, {0, h}, base, tip));
  p.rim(shape, {{-0.7f, 0.3f}, 10, 5, Color{1, 1, 1, 0.5f}});
  p.rim(shape, {{0.8f, -0.2f}, 8, 5, Color{0, 0, 0, 0.08f}});
  const std::array<Vec2, 2> line{Vec2{w / 2.0f, 16}, Vec2{w / 2.0f, h * 0.8f}};
  p.stroke(paint::Path::polyline(line), 2, paint::Brush(vein), 0.6f);
  tex->apply();
  return eng::Sprite::create(tex, {0, 0, w, h}, {0.5f, 0.02f});
}

std::shared_ptr<eng::Sprite> makeHeart(Color inner, Color outer, Color dots, std::uint32_t seed) {
  constexpr int s = 160;
  auto tex = std::make_shared<eng::Texture2D>(s, s);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  const Vec2 c{s / 2.0f, s / 2.0f};
  const paint::Path disc = paint::Path::circle(c, s * 0.46f);
  p.dropShadow(disc, {{2, -4}, 6, Color{0, 0, 0, 0.25f}});
  p.fill(disc, paint::Brush::radial(c + Vec2{-10, 12}, s * 0.5f, inner, outer));
  // Florets in a sunflower spiral.
  const float golden = 2.39996f;
  for (int i = 1; i < 90; ++i) {
    // The square root spreads the florets evenly by area instead of crowding the middle. The last
    // one, i = 89, sits about 66.8 pixels out and with its own 3.2 stays inside the disc's 73.6.
    const float r = std::sqrt(static_cast<float>(i) / 90) * s * 0.42f;
    // Successive florets turn by the golden angle, about 137.5 degrees in radians, so they don't
    // line up in spokes. The seed is added as radians too, which turns one heart's pattern against
    // the other's.
    const float a = golden * static_cast<float>(i) + static_cast<float>(seed);
    p.fill(paint::Path::circle(c + Vec2{std::cos(a) * r, std::sin(a) * r}, 3.2f), paint::Brush(dots), 0.55f);
  }
  p.rim(disc, {{-0.6f, 0.8f}, 10, 6, Color{1, 1, 0.9f, 0.45f}});
  tex->apply();
  return eng::Sprite::fromTexture(tex, 106);
}

std::shared_ptr<eng::Sprite> makeStem() {
  constexpr int w = 300, h = 600;
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  const Color green{0.36f, 0.62f, 0.34f, 1}, dark{0.24f, 0.46f, 0.26f, 1};
  p.stroke(paint::Path::curve({w / 2.0f, h}, {w * 0.44f, h * 0.7f}, {w * 0.58f, h * 0.35f}, {w * 0.5f, 0}), 16,
           paint::Brush(green));
  // Two leaves from the stem, one each way.
  for (int side = -1; side <= 1; side += 2) {
    // The left leaf leaves the stem at y = 468 and the right one at 372. Their tips reach x = 10
    // and x = 290, just inside the 300-pixel width.
    const float y = side < 0 ? h * 0.78f : h * 0.62f;
    const Vec2 at{w * 0.5f, y};
    const float sx = static_cast<float>(side);
    paint::Path leaf;
    leaf.moveTo(at)
        .cubicTo(at + Vec2{sx * 40, 60}, at + Vec2{sx * 110, 70}, at + Vec2{sx * 140, 20})
        .cubicTo(at + Vec2{sx * 100, -20}, at + Vec2{sx * 40, -20}, at);
    p.fill(leaf, paint::Brush::linear(at, at + Vec2{sx * 140, 20}, dark, green));
    p.rim(leaf, {{-0.5f, 0.8f}, 8, 4, Color{1, 1, 1, 0.3f}});
  }
  tex->apply();
  // The pivot is the top middle, where the stroke starts, so the stem hangs down from its node.
  return eng::Sprite::create(tex, {0, 0, w, h}, {0.5f, 1});
}

eng::audio::ClipPtr makePluck(std::uint32_t seed) {
  using namespace eng::audio::synth;
  // The snap's filter frequency (2800 for a uniform() of 0.5) and the three noise seeds come from
  // this generator, which is what sets the variants apart.
  Rng rng = recipeRng(seed, 0x7065746c);
  SynthBuilder b(0.25f);
  // The petal's base tearing: a soft fibrous snap and a breath of paper.
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 2400.0f + 800.0f * rng.uniform(), 1.2f, 0.0006f, 0.006f, 0.7f}, rng.next());
  // Starts 0.004 after the snap with five times its tau, 0.03 against 0.006, so it trails off
  // behind it.
  addNoiseBurst(b, 0.004f, {FilterType::BandPass, 5200.0f, 0.8f, 0.002f, 0.03f, 0.25f}, rng.next());
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 500.0f, 0.7f, 0.001f, 0.01f, 0.3f}, rng.next());
  b.blockDc();
  finishOneShot(b, 0.45f, 0.03f);
  return b.build("petals:pluck");
}

}  // namespace

// Zero means the daisy and any other number the cosmos. Both are painted on the first call,
// whichever is asked for.
std::shared_ptr<eng::Sprite> petal(int flower) {
  static const std::shared_ptr<eng::Sprite> daisy =
      makePetal(Color{1, 1, 1, 1}, Color{0.93f, 0.92f, 0.88f, 1}, Color{0.85f, 0.85f, 0.82f, 1});
  static const std::shared_ptr<eng::Sprite> cosmos =
      makePetal(Color{1.0f, 0.72f, 0.84f, 1}, Color{0.90f, 0.45f, 0.64f, 1}, Color{0.80f, 0.35f, 0.55f, 1});
  return flower == 0 ? daisy : cosmos;
}

std::shared_ptr<eng::Sprite> heart(int flower) {
  static const std::shared_ptr<eng::Sprite> daisy =
      makeHeart(Color{1.0f, 0.88f, 0.35f, 1}, Color{0.95f, 0.66f, 0.15f, 1}, Color{0.75f, 0.45f, 0.08f, 1}, 1);
  static const std::shared_ptr<eng::Sprite> cosmos =
      makeHeart(Color{1.0f, 0.82f, 0.30f, 1}, Color{0.80f, 0.50f, 0.20f, 1}, Color{0.55f, 0.30f, 0.10f, 1}, 2);
  return flower == 0 ? daisy : cosmos;
}

std::shared_ptr<eng::Sprite> stem() {
  static const std::shared_ptr<eng::Sprite> s = makeStem();
  return s;
}

// The remainder keeps the index inside the array: variant 4 gives clip 1.
eng::audio::ClipPtr pluck(int variant) {
  static const std::array<eng::audio::ClipPtr, 3> clips{makePluck(1), makePluck(2), makePluck(3)};
  return clips[static_cast<size_t>(variant) % clips.size()];
}

void registerSounds() {
  constexpr const char* kToy = "FLOWER";
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value, since the loop variable is gone once the loop ends.
    registerToyClip(kToy, "pluck" + std::to_string(i), [i] { return pluck(i); }, {.transientSeconds = 0.06f});
  }
}

}  // namespace calmora::petals_art
