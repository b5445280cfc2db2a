/*
 * Paints the ball skins, the picker pictures and the block wood into textures, and synthesises the
 * toy's clips in code. One skin table feeds both the sphere's texture and the flat picture, so a
 * design keeps its colours and motif in play and in the picker. Textures and materials are made
 * anew on each call, while the clips are built on first request and then shared through function
 * statics. The registered sounds reach those same shared clips.
 */
#include "game/toys/fidget/elastic_ball/elastic_ball_look.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/render/material.h"
#include "engine/render/material_presets.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <cmath>
#include <string>

namespace calmora::elastic_ball_look {
namespace {

namespace paint = eng::paint;
using eng::Color;
using paint::Brush;
using paint::Path;

struct Skin {
  Color base, mark;
  int kind;  // 0 band, 1 dots, 2 smile, 3 segments, 4 sparkles
};

// The position in this table is the design number, and both the skin and the picture look it up
// here, so reordering the rows changes which ball a number means.
const std::array<Skin, kDesigns> kSkins{{
    {{0.93f, 0.26f, 0.30f, 1}, {1, 1, 1, 1}, 0},
    {{0.28f, 0.56f, 0.95f, 1}, {1, 1, 1, 1}, 1},
    {{1.0f, 0.82f, 0.22f, 1}, {0.35f, 0.22f, 0.12f, 1}, 2},
    {{0.36f, 0.80f, 0.58f, 1}, {1.0f, 0.97f, 0.90f, 1}, 3},
    {{0.58f, 0.40f, 0.88f, 1}, {1.0f, 0.92f, 0.55f, 1}, 4},
}};

// The skin wrapped round a sphere: u round the equator, v from pole to pole; the front the
// camera sees is u = 0.75.
std::shared_ptr<eng::Texture2D> skinTexture(const Skin& s) {
  constexpr int w = 256, h = 128;
  auto t = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*t);
  p.clear(s.base);
  switch (s.kind) {
    case 0:
      // The band runs from y = 56 to 72, centred on the equator at h / 2 = 64.
      p.fill(Path::rect({0, 56, w, 16}), Brush(s.mark));
      break;
    case 1:
      // Odd rows shift by 16, half the 32 spacing, so the dots are staggered.
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col)
          p.fill(Path::circle({16.0f + 32 * col + (row % 2) * 16, 22.0f + 28 * row}, 7), Brush(s.mark));
      break;
    case 2: {
      // u = 0.75 puts the face at x = 192, turned to the camera. Y grows upward here: the eyes sit
      // at cy + 12 and the mouth dips to cy - 22.
      const float cx = w * 0.75f, cy = h * 0.5f;
      p.fill(Path::ellipse({cx - 14, cy + 12}, 5, 8), Brush(s.mark));
      p.fill(Path::ellipse({cx + 14, cy + 12}, 5, 8), Brush(s.mark));
      p.stroke(Path::curve({cx - 22, cy - 6}, {cx - 10, cy - 22}, {cx + 10, cy - 22}, {cx + 22, cy - 6}), 5, Brush(s.mark));
      p.fill(Path::ellipse({cx - 28, cy - 6}, 7, 4), Brush(Color{1, 0.5f, 0.4f, 0.5f}));
      p.fill(Path::ellipse({cx + 28, cy - 6}, 7, 4), Brush(Color{1, 0.5f, 0.4f, 0.5f}));
      break;
    }
    case 3:
      // Segments 0, 2, 4 and 6 are painted over the full height, giving four stripes from pole to
      // pole with equal gaps of the base colour.
      for (int seg = 0; seg < 8; seg += 2) p.fill(Path::rect({seg * 32.0f, 0, 32, h}), Brush(s.mark));
      break;
    default:
      for (int i = 0; i < 60; ++i) {
        // The sparkles are scattered by arithmetic, not by chance, so the pattern is the same
        // every time. For i = 1, x is about 59.9 and y about 55.5. The radius cycles through 1.5,
        // 2.5 and 3.5.
        const float x = std::fmod(37.0f * static_cast<float>(i) * 1.618f, static_cast<float>(w));
        const float y = std::fmod(23.0f * static_cast<float>(i) * 2.414f, static_cast<float>(h));
        p.fill(Path::circle({x, y}, 1.5f + static_cast<float>(i % 3)), Brush(s.mark));
      }
  }
  t->apply();
  return t;
}

}  // namespace

std::shared_ptr<eng::Material> ballSkin(int design) {
  // The remainder wraps large numbers, so design 5 gives skin 0. A negative design must not be
  // passed: its remainder stays negative and the cast turns it into a huge index.
  const Skin& s = kSkins[static_cast<size_t>(design % kDesigns)];
  auto m = eng::materials::glossy(Color::white());
  m->mainTexture = skinTexture(s);
  m->setFloat("_Glossiness", 0.75f);
  m->setFloat("_Specular", 0.5f);
  return m;
}

std::shared_ptr<eng::Sprite> ballPicture(int design) {
  const Skin& s = kSkins[static_cast<size_t>(design % kDesigns)];
  constexpr int size = 128;
  auto t = std::make_shared<eng::Texture2D>(size, size);
  paint::Painter p(*t);
  p.clear();
  const Path ball = Path::circle({64, 62}, 46);
  p.dropShadow(ball, {{0, -3}, 4, Color{0, 0, 0, 0.25f}});
  p.fill(ball, Brush::radial({50, 78}, 60, eng::lerp(s.base, Color::white(), 0.35f), s.base));
  // The clip is set only after the shadow and the ball are drawn, because the shadow falls outside
  // the disc and would be cut off. From here on, bands and stripes can be drawn over the whole
  // picture and still end at the ball's edge.
  p.clipTo(ball);
  switch (s.kind) {
    case 0: p.fill(Path::rect({0, 54, size, 14}), Brush(s.mark)); break;
    case 1:
      for (auto [x, y] : std::array<std::array<float, 2>, 5>{{{42, 80}, {82, 84}, {62, 60}, {40, 40}, {86, 44}}})
        p.fill(Path::circle({x, y}, 7), Brush(s.mark));
      break;
    case 2:
      p.fill(Path::ellipse({50, 72}, 5, 8), Brush(s.mark));
      p.fill(Path::ellipse({78, 72}, 5, 8), Brush(s.mark));
      p.stroke(Path::curve({44, 52}, {56, 36}, {72, 36}, {84, 52}), 5, Brush(s.mark));
      break;
    case 3:
      for (int k = 0; k < 3; ++k) p.fill(Path::rect({30.0f + 28 * k, 0, 14, size}), Brush(s.mark));
      break;
    default:
      for (auto [x, y] : std::array<std::array<float, 2>, 6>{{{44, 84}, {78, 88}, {60, 62}, {38, 46}, {88, 50}, {66, 32}}})
        p.fill(Path::circle({x, y}, 3.5f), Brush(s.mark));
  }
  // The gloss is drawn after the marks so that it lies over them.
  p.fill(Path::ellipse({46, 84}, 14, 8), Brush(Color{1, 1, 1, 0.45f}));
  t->apply();
  return eng::Sprite::fromTexture(t);
}

std::shared_ptr<eng::Material> wood(Color paintColour) {
  constexpr int w = 128, h = 128;
  auto t = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*t);
  p.clear(paintColour);
  // Grain: wavy darker lines under the paint.
  for (int i = 0; i < 14; ++i) {
    const float y = 6.0f + 9 * static_cast<float>(i);
    const float bend = 3.0f * std::sin(static_cast<float>(i) * 1.7f);
    p.stroke(Path::curve({0, y}, {40, y + bend}, {88, y - bend}, {w, y + 0.5f * bend}), 1.6f,
             Brush(Color{0, 0, 0, 0.08f + 0.04f * static_cast<float>(i % 3)}));
  }
  t->apply();
  auto m = eng::materials::matte(Color::white());
  m->mainTexture = t;
  return m;
}

namespace {
using namespace eng::audio::synth;

// The variant seeds the generator and sets the pitch. The steps of 140 are wider than the random
// spread of 30 either way, so the variants stay apart: variant 0 lies between 590 and 650, variant
// 1 between 730 and 790.
eng::audio::ClipPtr makeKnock(int variant) {
  Rng rng = recipeRng(static_cast<std::uint32_t>(variant), 0x776f6f64);
  SynthBuilder b(0.35f);
  // A hollow wooden clack: a few inharmonic partials that die fast, and the click of contact.
  const float f0 = 620.0f + 140.0f * static_cast<float>(variant) + rng.range(-30.0f, 30.0f);
  const std::array<Partial, 4> partials{{{1.0f, 1.0f, 0.045f}, {2.32f, 0.55f, 0.03f}, {3.9f, 0.3f, 0.018f}, {5.6f, 0.15f, 0.01f}}};
  addStruck(b, 0.0f, f0, partials, 0.8f);
  // This takes the generator's next value after the pitch draw, so adding or moving a draw above
  // would alter the click as well.
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 3200.0f, 1.2f, 0.0002f, 0.004f, 0.6f}, rng.next());
  finishOneShot(b, 0.8f);
  return b.build("elastic:knock:" + std::to_string(variant));
}

eng::audio::ClipPtr makeRasp() {
  Rng rng = recipeRng(1, 0x72617370);
  SynthBuilder b(0.5f);
  WhiteNoise noise(rng.next());
  Biquad band(b.rate(), FilterType::BandPass, 1800.0f, 0.9f);
  b.add(0.0f, 0.48f, [&](float t) {
    // The level climbs to full in about 33 ms and then decays, while a 38 Hz wobble swings it
    // between 0.4 and 1.0 of that, which gives the scrape its grain.
    const float env = std::min(1.0f, t * 30) * std::exp(-t * 5) * (0.7f + 0.3f * std::sin(6.2831853f * 38 * t));
    return band.process(noise.next()) * env;
  });
  finishOneShot(b, 0.6f, 0.03f);
  return b.build("elastic:rasp");
}

eng::audio::ClipPtr makeCreak() {
  SynthBuilder b(0.4f);
  // Rubber stretching: a low tone sliding up, rough with a little buzz.
  float phase = 0;
  b.add(0.0f, 0.38f, [&](float t) {
    const float hz = 110.0f + 260.0f * t;
    // The phase is summed sample by sample because the pitch keeps changing, from 110 Hz at the
    // start to about 209 Hz at 0.38 s. Multiplying the current pitch by t instead would make it
    // slide too fast.
    phase += 6.2831853f * hz / b.rate();
    const float env = std::min(1.0f, t * 20) * std::exp(-t * 6);
    // The factor 3.01 is just off a whole multiple, so the buzz drifts against the main tone and
    // doesn't lock to it.
    return (std::sin(phase) + 0.3f * std::sin(phase * 3.01f)) * env;
  });
  finishOneShot(b, 0.5f, 0.03f);
  return b.build("elastic:creak");
}
}  // namespace

// All four clips are made on the first call, whichever variant is asked for. The mask wraps any
// number into 0 to 3, so block 5 gets variant 1.
eng::audio::ClipPtr knock(int variant) {
  static const std::array<eng::audio::ClipPtr, 4> all{makeKnock(0), makeKnock(1), makeKnock(2), makeKnock(3)};
  return all[static_cast<size_t>(variant & 3)];
}
eng::audio::ClipPtr rasp() {
  static const auto c = makeRasp();
  return c;
}
eng::audio::ClipPtr creak() {
  static const auto c = makeCreak();
  return c;
}

// The id must match the one in the toy's definition. Only functions are handed over, and a clip is
// synthesised when its function first runs; each lambda copies i, since the loop variable is gone
// by then.
void registerSounds() {
  constexpr const char* kToy = "BONGCHUN";
  for (int i = 0; i < 4; ++i) {
    registerToyClip(kToy, "knock" + std::to_string(i), [i] { return knock(i); }, {.transientSeconds = 0.06f});
  }
  registerToyClip(kToy, "rasp", [] { return rasp(); }, {.transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "creak", [] { return creak(); });
}

}  // namespace calmora::elastic_ball_look
