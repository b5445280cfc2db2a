#include "game/toys/destruction/rag_doll/rag_doll_look.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <cmath>
#include <string>

namespace calmora::rag_doll_look {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Rect;
using eng::Vec2;
using paint::Brush;
using paint::Path;

struct Palette {
  Color dress, hair, skin, trim;
};

const std::array<Palette, kDesigns> kPalettes{{
    {{0.90f, 0.42f, 0.46f, 1}, {0.55f, 0.30f, 0.18f, 1}, {0.99f, 0.88f, 0.78f, 1}, {1.0f, 0.95f, 0.85f, 1}},
    {{0.36f, 0.58f, 0.86f, 1}, {0.98f, 0.80f, 0.36f, 1}, {0.98f, 0.86f, 0.74f, 1}, {1.0f, 1.0f, 1.0f, 1}},
    {{0.52f, 0.74f, 0.48f, 1}, {0.86f, 0.40f, 0.22f, 1}, {0.88f, 0.70f, 0.56f, 1}, {0.98f, 0.92f, 0.70f, 1}},
    {{0.62f, 0.46f, 0.80f, 1}, {0.20f, 0.18f, 0.24f, 1}, {0.72f, 0.52f, 0.40f, 1}, {0.98f, 0.86f, 0.92f, 1}},
}};

constexpr float kPpu = 100;
const Color kThread{0.30f, 0.22f, 0.20f, 0.85f};

Color shade(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

struct Canvas {
  std::shared_ptr<eng::Texture2D> tex;
  paint::Painter p;
  Canvas(int w, int h) : tex(std::make_shared<eng::Texture2D>(w, h)), p(*tex) { p.clear(Color::clear()); }
  std::shared_ptr<eng::Sprite> done() {
    tex->apply();
    return eng::Sprite::fromTexture(tex, kPpu);
  }
};

// Running stitches along a line, the dashes of a seam.
void seam(paint::Painter& p, Vec2 a, Vec2 b, float dash = 9) {
  const Vec2 d = b - a;
  const float len = d.length();
  const int n = std::max(1, static_cast<int>(len / (dash * 2)));
  for (int i = 0; i < n; ++i) {
    const Vec2 s = a + d * (static_cast<float>(2 * i) / (2 * n));
    const Vec2 e = a + d * (static_cast<float>(2 * i + 1) / (2 * n));
    const std::array<Vec2, 2> pts{s, e};
    p.stroke(Path::polyline(pts), 3, Brush(kThread));
  }
}

std::shared_ptr<eng::Sprite> torso(const Palette& c) {
  Canvas k(130, 160);
  auto& p = k.p;
  const std::array<Vec2, 4> dress{Vec2{28, 156}, Vec2{102, 156}, Vec2{126, 6}, Vec2{4, 6}};
  const Path body = Path::polygon(dress);
  p.fill(body, Brush::linear({0, 0}, {130, 0}, shade(c.dress, 1.1f), shade(c.dress, 0.85f)));
  p.stroke(body, 4, Brush(shade(c.dress, 0.7f)));
  p.fill(Path::roundedRect({10, 8, 110, 18}, 6), Brush(c.trim));
  p.fill(Path::roundedRect({30, 136, 70, 18}, 8), Brush(c.trim));
  for (float y : {110.0f, 82.0f, 54.0f}) {
    p.fill(Path::circle({65, y}, 7), Brush(c.trim));
    p.fill(Path::circle({62, y}, 1.6f), Brush(kThread));
    p.fill(Path::circle({68, y}, 1.6f), Brush(kThread));
  }
  seam(p, {30, 150}, {10, 14});
  seam(p, {100, 150}, {120, 14});
  // A patch sewn on.
  p.fill(Path::roundedRect({84, 40, 24, 22}, 4), Brush(c.trim));
  seam(p, {84, 40}, {108, 40}, 4);
  seam(p, {84, 62}, {108, 62}, 4);
  return k.done();
}

std::shared_ptr<eng::Sprite> head(const Palette& c) {
  Canvas k(120, 120);
  auto& p = k.p;
  const Vec2 m{60, 58};
  p.fill(Path::circle({16, 40}, 15), Brush(c.hair));  // pigtails
  p.fill(Path::circle({104, 40}, 15), Brush(c.hair));
  const Path face = Path::circle(m, 50);
  p.fill(face, Brush::radial(m + Vec2{-12, 14}, 60, c.skin, shade(c.skin, 0.9f)));
  p.stroke(face, 3, Brush(shade(c.skin, 0.75f)));
  p.fill(Path::ellipse({60, 96}, 50, 22), Brush(c.hair));  // fringe
  for (float x : {42.0f, 78.0f}) {  // button eyes with their thread holes
    p.fill(Path::circle({x, 62}, 9), Brush(Color{0.15f, 0.13f, 0.16f, 1}));
    p.fill(Path::circle({x - 3, 62}, 1.6f), Brush(Color{0.8f, 0.8f, 0.8f, 1}));
    p.fill(Path::circle({x + 3, 62}, 1.6f), Brush(Color{0.8f, 0.8f, 0.8f, 1}));
    p.fill(Path::ellipse({x, 46}, 8, 5), Brush(Color{1, 0.5f, 0.5f, 0.45f}));
  }
  // A stitched smile.
  for (int i = 0; i < 5; ++i) {
    const float t = static_cast<float>(i) / 4;
    const float x = 40 + 40 * t, y = 34 - 10 * std::sin(3.14159f * t);
    const std::array<Vec2, 2> st{Vec2{x, y + 4}, Vec2{x, y - 4}};
    p.stroke(Path::polyline(st), 3, Brush(kThread));
  }
  p.stroke(Path::curve({40, 34}, {50, 22}, {70, 22}, {80, 34}), 2.5f, Brush(kThread));
  return k.done();
}

std::shared_ptr<eng::Sprite> limb(const Palette& c, int w, int h, bool leg) {
  Canvas k(w, h);
  auto& p = k.p;
  const Color cloth = leg ? Color{0.96f, 0.96f, 0.94f, 1} : c.skin;
  const Path body = Path::roundedRect({4, 4, w - 8.0f, h - 8.0f}, (w - 8) * 0.45f);
  p.fill(body, Brush::linear({0, 0}, {static_cast<float>(w), 0}, shade(cloth, 1.05f), shade(cloth, 0.85f)));
  p.stroke(body, 3, Brush(shade(cloth, 0.7f)));
  if (leg) {
    for (float y = 30; y < h - 20; y += 22) p.fill(Path::rect({4, y, w - 8.0f, 8}), Brush(c.dress));
    p.fill(Path::roundedRect({2, 2, w - 4.0f, 28}, 12), Brush(shade(c.hair, 0.8f)));  // a little shoe
  } else {
    p.fill(Path::roundedRect({4, h - 40.0f, w - 8.0f, 34}, 12), Brush(c.dress));  // the sleeve
  }
  seam(p, {w / 2.0f, 12}, {w / 2.0f, h - 12.0f}, 7);
  return k.done();
}

std::shared_ptr<eng::Sprite> stitch() {
  Canvas k(40, 40);
  const std::array<Vec2, 2> a{Vec2{8, 8}, Vec2{32, 32}}, b{Vec2{8, 32}, Vec2{32, 8}};
  k.p.stroke(Path::polyline(a), 4, Brush(kThread));
  k.p.stroke(Path::polyline(b), 4, Brush(kThread));
  return k.done();
}

DollParts make(int d) {
  const Palette& c = kPalettes[static_cast<size_t>(d)];
  return {torso(c), head(c), limb(c, 38, 116, false), limb(c, 44, 130, true), stitch()};
}

}  // namespace

const DollParts& parts(int design) {
  static const std::array<DollParts, kDesigns> all{make(0), make(1), make(2), make(3)};
  return all[static_cast<size_t>(((design % kDesigns) + kDesigns) % kDesigns)];
}

std::shared_ptr<eng::Sprite> picture(int design) {
  // The doll's face on the picker.
  const Palette& c = kPalettes[static_cast<size_t>(design % kDesigns)];
  Canvas k(128, 128);
  k.p.fill(Path::circle({64, 64}, 58), Brush(c.dress));
  k.p.fill(Path::circle({64, 60}, 40), Brush(c.skin));
  k.p.fill(Path::ellipse({64, 90}, 40, 16), Brush(c.hair));
  for (float x : {50.0f, 78.0f}) k.p.fill(Path::circle({x, 62}, 7), Brush(Color{0.15f, 0.13f, 0.16f, 1}));
  k.p.stroke(Path::curve({50, 42}, {58, 34}, {70, 34}, {78, 42}), 3, Brush(kThread));
  return k.done();
}

std::shared_ptr<eng::Sprite> crate() {
  static const auto s = [] {
    Canvas k(100, 100);
    const Color wood{0.80f, 0.62f, 0.40f, 1};
    k.p.fill(Path::roundedRect({2, 2, 96, 96}, 6), Brush(wood));
    for (float y : {30.0f, 62.0f}) k.p.fill(Path::rect({2, y, 96, 4}), Brush(shade(wood, 0.8f)));
    k.p.stroke(Path::roundedRect({8, 8, 84, 84}, 4), 5, Brush(shade(wood, 0.75f)));
    const std::array<Vec2, 2> brace{Vec2{12, 12}, Vec2{88, 88}};
    k.p.stroke(Path::polyline(brace), 7, Brush(shade(wood, 0.85f)));
    return k.done();
  }();
  return s;
}

namespace {
using namespace eng::audio::synth;

eng::audio::ClipPtr makeStretch(int v) {
  Rng rng = recipeRng(static_cast<std::uint32_t>(v), 0x73747265);
  SynthBuilder b(0.5f);
  // Rubber and cloth drawn out: a squeak gliding up with a rough edge.
  float phase = 0;
  const float from = 320.0f + 60.0f * static_cast<float>(v), to = from * 1.8f;
  WhiteNoise noise(rng.next());
  Biquad band(b.rate(), FilterType::BandPass, 2400.0f, 1.0f);
  b.add(0.0f, 0.45f, [&](float t) {
    const float hz = from + (to - from) * t / 0.45f;
    phase += 6.2831853f * hz / b.rate();
    const float env = std::min(1.0f, t * 25) * std::exp(-t * 4);
    return (0.7f * std::sin(phase) + 0.2f * std::sin(2 * phase) + 0.25f * band.process(noise.next())) * env;
  });
  finishOneShot(b, 0.55f, 0.03f);
  return b.build("ragdoll:stretch:" + std::to_string(v));
}

eng::audio::ClipPtr makeSnap() {
  Rng rng = recipeRng(2, 0x736e6170);
  SynthBuilder b(0.4f);
  // A taut thread giving: a sharp crack and a short twang.
  addNoiseBurst(b, 0.0f, {FilterType::HighPass, 2500.0f, 0.7f, 0.0002f, 0.012f, 1.0f}, rng.next());
  addTone(b, 0.0f, 180.0f, 0.001f, 0.08f, 0.5f);
  addTone(b, 0.0f, 540.0f, 0.001f, 0.04f, 0.25f);
  b.lowPass(11000.0f, 8);  // bright, but nothing a tweeter only hisses at
  finishOneShot(b, 0.8f);
  return b.build("ragdoll:snap");
}
}  // namespace

std::vector<eng::audio::ClipPtr> stretches() {
  static const std::vector<eng::audio::ClipPtr> all{makeStretch(0), makeStretch(1), makeStretch(2)};
  return all;
}

eng::audio::ClipPtr snap() {
  static const auto c = makeSnap();
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "XEBUPBE";
  for (int i = 0; i < static_cast<int>(stretches().size()); ++i) {
    registerToyClip(kToy, "stretch" + std::to_string(i), [i] { return stretches()[static_cast<std::size_t>(i)]; });
  }
  registerToyClip(kToy, "snap", [] { return snap(); }, {.transientSeconds = 0.06f});
}

}  // namespace calmora::rag_doll_look
