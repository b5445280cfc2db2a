#include "game/toys/calm/bounce_logo/bounce_logo_art.h"

#include "engine/audio/synth/recipe_kit.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/toy_sounds.h"

#include <array>

namespace calmora::bounce_logo_art {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Vec2;

constexpr int kW = 320, kH = 176;
constexpr float kPpu = 112;
constexpr float kPad = 18;  // room for the glow round the solid part

std::shared_ptr<eng::Sprite> makeLogo() {
  auto tex = std::make_shared<eng::Texture2D>(kW, kH);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  const float w = kW - 2 * kPad, h = kH - 2 * kPad;
  // The word on top, a flattened disc with a bright rim below: a sticker-like badge.
  const paint::Path disc = paint::Path::ellipse({kW / 2.0f, kPad + h * 0.2f}, w * 0.46f, h * 0.17f);
  p.dropShadow(disc, {{0, 0}, 7, Color{1, 1, 1, 0.45f}});
  p.fill(disc, paint::Brush(Color{1, 1, 1, 0.95f}));
  p.fill(paint::Path::ellipse({kW / 2.0f, kPad + h * 0.2f}, w * 0.16f, h * 0.06f), paint::Brush(Color{0, 0, 0, 0.35f}));
  const float size = h * 0.62f;
  const char* word = "calm";
  const float tw = p.measureText(word, size);
  const Vec2 at{(kW - tw) / 2, kPad + h * 0.43f};
  // A soft glow round the letters, a darker copy below for the bevel's edge, then the face lit
  // from above: the tint keeps the shading, so every colour reads as a solid raised word.
  for (int i = 0; i < 3; ++i) p.text(word, at + Vec2{0, -2.0f + 2.0f * static_cast<float>(i)}, size, paint::Brush(Color{1, 1, 1, 0.25f}));
  const paint::Brush edge(Color{0.42f, 0.42f, 0.46f, 1});
  p.text(word, at + Vec2{0, -3.5f}, size, edge);
  p.text(word, at + Vec2{1.2f, -3.5f}, size, edge);
  const paint::Brush face = paint::Brush::linear({0, at.y + size * 0.75f}, {0, at.y - size * 0.05f},
                                                 {{0, Color::white()}, {0.55f, Color{0.93f, 0.93f, 0.95f, 1}}, {1, Color{0.74f, 0.74f, 0.78f, 1}}});
  p.text(word, at, size, face);
  p.text(word, at + Vec2{1.2f, 0}, size, face);
  tex->apply();
  return eng::Sprite::fromTexture(tex, kPpu);
}

std::shared_ptr<eng::Sprite> makeHalo() {
  constexpr int n = 128;
  auto tex = std::make_shared<eng::Texture2D>(n, n);
  paint::Painter p(*tex);
  p.clear(Color::clear());
  const float r = n / 2.0f;
  p.fill(paint::Path::circle({r, r}, r),
         paint::Brush::radial({r, r}, r, r, {{0, Color{1, 1, 1, 0.9f}}, {0.35f, Color{1, 1, 1, 0.45f}}, {1, Color{1, 1, 1, 0}}}));
  tex->apply();
  return eng::Sprite::fromTexture(tex, n);
}

std::shared_ptr<eng::Sprite> makeScreen() {
  constexpr int w = 270, h = 480;
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  paint::Painter p(*tex);
  const paint::Path all = paint::Path::rect({0, 0, float(w), float(h)});
  p.fill(all, paint::Brush::linear({0, 0}, {0, float(h)}, Color{0.05f, 0.06f, 0.13f, 1}, Color{0.13f, 0.14f, 0.27f, 1}));
  // The tube's glow, strongest a little above the middle.
  p.fill(all, paint::Brush::radial({w * 0.5f, h * 0.55f}, w * 0.75f, h * 0.55f,
                                   {{0, Color{0.30f, 0.36f, 0.62f, 0.55f}}, {0.6f, Color{0.18f, 0.2f, 0.4f, 0.2f}}, {1, Color{0, 0, 0, 0}}}));
  // Dark corners, as a curved glass has.
  p.fill(all, paint::Brush::radial({w * 0.5f, h * 0.5f}, w * 0.8f, h * 0.72f,
                                   {{0, Color{0, 0, 0, 0}}, {0.7f, Color{0, 0, 0, 0}}, {1, Color{0.01f, 0.01f, 0.04f, 0.6f}}}));
  for (int y = 0; y < h; y += 4) p.fill(paint::Path::rect({0, float(y), float(w), 1.5f}), paint::Brush(Color{0, 0, 0, 0.14f}));
  // A room's window caught in the glass.
  const std::array<Vec2, 4> sheen{{{0, h * 0.94f}, {w * 0.55f, float(h)}, {w * 0.9f, float(h)}, {0, h * 0.64f}}};
  p.fill(paint::Path::polygon(sheen), paint::Brush::linear({0, float(h)}, {w * 0.5f, h * 0.75f}, Color{0.75f, 0.8f, 1, 0.09f}, Color{0.75f, 0.8f, 1, 0.0f}));
  tex->apply();
  return eng::Sprite::fromTexture(tex, float(h));
}

eng::audio::ClipPtr makeBounce() {
  using namespace eng::audio::synth;
  Rng rng = recipeRng(1, 0x64766421);
  SynthBuilder b(0.7f);
  // A soft mallet on a wooden bar: a round fundamental, the bar's fourth partial and a felt tap.
  static constexpr std::array<Partial, 3> bar{{{1.0f, 1.0f, 0.28f}, {3.93f, 0.28f, 0.06f}, {9.2f, 0.06f, 0.02f}}};
  addStruck(b, 0.0f, 523.25f, bar, 0.5f);
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 1600.0f, 0.7f, 0.0008f, 0.008f, 0.25f}, rng.next());
  b.blockDc();
  finishOneShot(b, 0.45f, 0.08f);
  return b.build("logo:bounce");
}

}  // namespace

std::shared_ptr<eng::Sprite> logo() {
  static const std::shared_ptr<eng::Sprite> s = makeLogo();
  return s;
}

std::shared_ptr<eng::Sprite> halo() {
  static const std::shared_ptr<eng::Sprite> s = makeHalo();
  return s;
}

std::shared_ptr<eng::Sprite> screen() {
  static const std::shared_ptr<eng::Sprite> s = makeScreen();
  return s;
}

Vec2 logoSize() { return {(kW - 2 * kPad) / kPpu, (kH - 2 * kPad) / kPpu}; }

eng::audio::ClipPtr bounce() {
  static const eng::audio::ClipPtr c = makeBounce();
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "BOUNCELOGO";
  registerToyClip(kToy, "bounce", [] { return bounce(); });
}

}  // namespace calmora::bounce_logo_art
