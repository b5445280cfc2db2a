/*
 * Paints the toy's four pictures pixel by pixel and synthesizes its three zap clips. The paint
 * functions and makeZap() do the work, while the public functions below hold each result in a
 * static, so it is made on the first call and shared after that. Pictures are layered from back to
 * front with y pointing up, and the scale passed to fromTexture turns pixels into world units. The
 * scene relies on those sizes and on where the racket's head sits.
 */
#include "game/toys/destruction/racket/racket_art.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/core/random.h"
#include "engine/render/paint/painter.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/toy_sounds.h"

#include <cmath>
#include <string>

namespace calmora::racket_art {
namespace {

using eng::Color;
using eng::Vec2;
using eng::paint::Brush;
using eng::paint::Path;

std::shared_ptr<eng::Texture2D> canvas(int w, int h) { return std::make_shared<eng::Texture2D>(w, h); }

std::shared_ptr<eng::Sprite> paintGarden() {
  auto tex = canvas(300, 600);
  eng::paint::Painter p(*tex);
  p.fill(Path::rect({0, 0, 300, 600}), Brush::linear({0, 0}, {0, 600}, Color{0.1f, 0.14f, 0.3f, 1}, Color{0.03f, 0.04f, 0.12f, 1}));
  // The fixed seed gives the same garden on every run. All random details below draw from this one
  // sequence, so adding or removing a draw changes everything painted after it.
  eng::Random rng(7);
  for (int i = 0; i < 70; ++i)
    p.fill(Path::circle({rng.range(0.0f, 300.0f), rng.range(220.0f, 600.0f)}, rng.range(0.6f, 1.6f)),
           Brush(Color{1, 1, 0.9f, rng.range(0.3f, 0.9f)}));
  // The moon and its halo.
  p.fill(Path::circle({222, 500}, 60), Brush::radial({222, 500}, 60, Color{1, 0.95f, 0.7f, 0.25f}, Color{1, 0.95f, 0.7f, 0}));
  p.fill(Path::circle({222, 500}, 26), Brush(Color{1, 0.96f, 0.8f, 1}));
  // Hedges, tall grass and flower heads in the dark.
  for (int i = 0; i < 7; ++i) {
    const float x = static_cast<float>(i) * 50 - 10;
    // Centres are 50 px apart and each hedge is 96 px wide, so neighbours just overlap. The half
    // height cycles through 80, 92 and 104.
    p.fill(Path::ellipse({x, 70}, 48, 80 + 12 * static_cast<float>(i % 3)), Brush(Color{0.05f, 0.16f, 0.14f, 1}));
  }
  for (int i = 0; i < 40; ++i) {
    const float x = rng.range(0.0f, 300.0f), h = rng.range(40.0f, 120.0f);
    p.stroke(Path::curve({x, 0}, {x + 4, h * 0.4f}, {x - 6, h * 0.7f}, {x + rng.range(-10.0f, 10.0f), h}), 2.5f,
             Brush(Color{0.08f, 0.24f, 0.18f, 1}));
  }
  for (int i = 0; i < 12; ++i)
    p.fill(Path::circle({rng.range(10.0f, 290.0f), rng.range(40.0f, 130.0f)}, 4), Brush(Color{0.95f, 0.6f, 0.75f, 0.8f}));
  // Fireflies.
  for (int i = 0; i < 14; ++i) {
    const Vec2 at{rng.range(10.0f, 290.0f), rng.range(120.0f, 360.0f)};
    // The glow fades to the same colour at zero alpha, so its rim blends into whatever lies behind
    // it.
    p.fill(Path::circle(at, 9), Brush::radial(at, 9, Color{0.8f, 1, 0.5f, 0.5f}, Color{0.8f, 1, 0.5f, 0}));
    p.fill(Path::circle(at, 1.8f), Brush(Color{0.95f, 1, 0.7f, 1}));
  }
  tex->apply();
  // At 50 pixels per unit, 300 x 600 pixels make 6 x 12 units.
  return eng::Sprite::fromTexture(tex, 50);
}

// The head is on the left, and Mosquito::Launch() flips the sprite for flights to the right;
// painting it the other way round would make every mosquito fly backwards.
std::shared_ptr<eng::Sprite> paintMosquito() {
  auto tex = canvas(96, 96);
  eng::paint::Painter p(*tex);
  p.clear();
  const Color body{0.32f, 0.26f, 0.24f, 1}, dark{0.16f, 0.12f, 0.12f, 1};
  // Wings, see-through, over the back.
  p.fill(Path::ellipse({56, 66}, 20, 10), Brush(Color{0.85f, 0.92f, 1, 0.5f}));
  p.fill(Path::ellipse({66, 60}, 18, 8), Brush(Color{0.85f, 0.92f, 1, 0.4f}));
  // Legs, long and bent.
  for (int i = 0; i < 3; ++i) {
    const float x = 38 + 10 * static_cast<float>(i);
    p.stroke(Path::curve({x, 46}, {x - 8, 30}, {x - 14, 26}, {x - 18, 10}), 1.6f, Brush(dark));
  }
  // Striped abdomen, thorax, head and the proboscis.
  p.fill(Path::ellipse({66, 48}, 20, 8), Brush(body));
  // Stripes start at x 54, 61, 68 and 75. Their outer corners lie 12 px from the abdomen's centre,
  // where it is still about 6.4 px high on each side, so the 6 px half height stays inside.
  for (int i = 0; i < 4; ++i) p.fill(Path::rect({54.0f + 7 * static_cast<float>(i), 42, 3, 12}), Brush(Color{0.85f, 0.82f, 0.75f, 0.7f}));
  p.fill(Path::ellipse({42, 50}, 10, 9), Brush(body));
  p.fill(Path::circle({28, 52}, 7), Brush(dark));
  p.fill(Path::circle({26, 54}, 2.5f), Brush(Color{0.9f, 0.2f, 0.2f, 1}));
  p.stroke(Path::curve({22, 50}, {16, 48}, {10, 44}, {4, 40}), 1.6f, Brush(dark));
  tex->apply();
  return eng::Sprite::fromTexture(tex, 100);
}

std::shared_ptr<eng::Sprite> paintRacket() {
  auto tex = canvas(220, 440);
  eng::paint::Painter p(*tex);
  p.clear();
  // The head's centre sits 110 px above the middle: (110, 330).
  const Vec2 c{110, 330};
  p.fill(Path::roundedRect({92, 10, 36, 170}, 16), Brush::linear({92, 0}, {128, 0}, Color{0.2f, 0.45f, 0.9f, 1}, Color{0.1f, 0.25f, 0.6f, 1}));
  for (int i = 0; i < 5; ++i) p.fill(Path::rect({94, 30.0f + 16 * static_cast<float>(i), 32, 4}), Brush(Color{0.08f, 0.18f, 0.45f, 1}));
  // The shaft overlaps the handle by 4 px and ends at y 236, behind the frame that is stroked over
  // it later.
  p.fill(Path::roundedRect({100, 176, 20, 60}, 6), Brush(Color{0.85f, 0.85f, 0.9f, 1}));
  // The mesh: fine wires across the oval.
  p.save();
  for (int i = -9; i <= 9; ++i) {
    const float x = c.x + 10 * static_cast<float>(i);
    // Half the ellipse's chord at this x: 50 px off centre gives 96 * sqrt(1 - 2500 / 8464), about
    // 81 px. max() keeps the root from going negative should a wire ever fall outside the oval.
    const float h = 96 * std::sqrt(std::max(0.0f, 1 - (x - c.x) * (x - c.x) / (92.0f * 92.0f)));
    p.stroke(Path::polyline(std::vector<Vec2>{{x, c.y - h}, {x, c.y + h}}), 1.4f, Brush(Color{0.75f, 0.8f, 0.85f, 0.8f}));
  }
  for (int i = -9; i <= 9; ++i) {
    const float y = c.y + 10 * static_cast<float>(i);
    const float w = 92 * std::sqrt(std::max(0.0f, 1 - (y - c.y) * (y - c.y) / (96.0f * 96.0f)));
    p.stroke(Path::polyline(std::vector<Vec2>{{c.x - w, y}, {c.x + w, y}}), 1.4f, Brush(Color{0.75f, 0.8f, 0.85f, 0.8f}));
  }
  p.restore();
  // Painted after the mesh to cover the wire ends: they stop on a 92 x 96 ellipse, while this 12
  // px stroke reaches in to about 90 x 94.
  p.stroke(Path::ellipse(c, 96, 100), 12, Brush(Color{1, 0.78f, 0.2f, 1}));
  p.stroke(Path::ellipse(c, 90, 94), 3, Brush(Color{1, 0.92f, 0.55f, 1}));
  tex->apply();
  return eng::Sprite::fromTexture(tex, 100);
}

std::shared_ptr<eng::Sprite> paintLamp() {
  auto tex = canvas(64, 64);
  eng::paint::Painter p(*tex);
  p.clear();
  p.fill(Path::circle({32, 32}, 30), Brush(Color{0.2f, 0.2f, 0.22f, 1}));
  // The renderer's colour tints this white lens, red when on and black when off; the dark rim
  // around it stays dark.
  p.fill(Path::circle({32, 32}, 22), Brush(Color::white()));
  p.fill(Path::circle({26, 38}, 6), Brush(Color{1, 1, 1, 0.6f}));
  tex->apply();
  return eng::Sprite::fromTexture(tex, 100);
}

// Higher k gives a longer and brighter zap: k = 0 lasts 0.18 s with the band at 3000 Hz, k = 2
// lasts 0.30 s at 4400 Hz. Seeding from k makes each clip the same on every run.
eng::audio::ClipPtr makeZap(int k) {
  using namespace eng::audio::synth;
  Rng rng = recipeRng(static_cast<std::uint32_t>(k + 1), 0x7a617073);
  const float len = 0.18f + 0.06f * static_cast<float>(k);
  // The extra 0.1 s leaves room for a tail after the buzz. The builder must exist before the
  // filter, which takes its sample rate.
  SynthBuilder b(len + 0.1f);
  WhiteNoise crackle(rng.next());
  Biquad band(b.rate(), FilterType::BandPass, 3000.0f + 700.0f * static_cast<float>(k), 1.1f);
  // A hard electric buzz at mains hum with crackling arcs over it, dying fast.
  b.add(0.0f, len, [&](float t) {
    const float env = std::exp(-t * 9);
    const float hum = std::sin(t * 2 * 3.14159f * 100) > 0 ? 0.35f : -0.35f;
    // The 37 Hz swing moves the arcs' level between 0.2 and 1, which makes them sputter. The noise
    // and the filter carry state from sample to sample, so each must advance once per sample.
    const float arcs = band.process(crackle.next()) * (0.6f + 0.4f * std::sin(t * 2 * 3.14159f * 37));
    return (hum * 0.5f + arcs) * env;
  });
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 2500.0f, 0.7f, 0.0003f, 0.02f, 0.9f}, rng.next());
  b.blockDc();
  b.lowPass(11000.0f, 8);  // bright, but nothing a tweeter only hisses at
  finishOneShot(b, 0.75f, 0.04f);
  return b.build("racket:zap");
}

}  // namespace

std::shared_ptr<eng::Sprite> garden() {
  static const auto s = paintGarden();
  return s;
}
std::shared_ptr<eng::Sprite> mosquito() {
  static const auto s = paintMosquito();
  return s;
}
std::shared_ptr<eng::Sprite> racket() {
  static const auto s = paintRacket();
  return s;
}
std::shared_ptr<eng::Sprite> lamp() {
  static const auto s = paintLamp();
  return s;
}
std::vector<eng::audio::ClipPtr> zaps() {
  // All three clips are made together on the first call; callers get a copy of the list.
  static const std::vector<eng::audio::ClipPtr> all = {makeZap(0), makeZap(1), makeZap(2)};
  return all;
}

void registerSounds() {
  constexpr const char* kToy = "RACKET";
  // Asking for the size already calls zaps(), so the clips are synthesized during registration and
  // not at the first zap.
  for (int i = 0; i < static_cast<int>(zaps().size()); ++i) {
    // i is captured by value, so each callback keeps its own index after the loop has moved on.
    registerToyClip(kToy, "zap" + std::to_string(i), [i] { return zaps()[static_cast<std::size_t>(i)]; }, {.transientSeconds = kAttacksThroughout});
  }
}

}  // namespace calmora::racket_art
