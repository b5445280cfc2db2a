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
constexpr float kPpu = 140;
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
  // A soft glow round the letters, then the letters twice over for weight.
  for (int i = 0; i < 3; ++i) p.text(word, at + Vec2{0, -2.0f + 2.0f * static_cast<float>(i)}, size, paint::Brush(Color{1, 1, 1, 0.25f}));
  p.text(word, at, size, paint::Brush(Color::white()));
  p.text(word, at + Vec2{1.2f, 0}, size, paint::Brush(Color::white()));
  tex->apply();
  return eng::Sprite::fromTexture(tex, kPpu);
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
