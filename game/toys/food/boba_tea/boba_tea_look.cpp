#include "game/toys/food/boba_tea/boba_tea_look.h"

#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/render/paint/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/toy_sounds.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calmora::boba_tea_look {
namespace {

using eng::Color;
using eng::Vec2;
using namespace eng::audio::synth;
namespace paint = eng::paint;

constexpr std::uint32_t kSalt = 0x626f6261;

}  // namespace

// Painted at 1 / 0.55 of a topping's size: the offer popup shows a cup at 0.55 of its own size
// and a topping at 1, so both come out alike there.
std::shared_ptr<eng::Sprite> cupPicture(const Tea& tea) {
  constexpr int kSide = 232;
  auto tex = std::make_shared<eng::Texture2D>(kSide, kSide);
  paint::Painter p(*tex);
  p.clear();
  p.scale(kSide / 128.0f, kSide / 128.0f);
  // A clear cup of the tea with three pearls and a straw.
  const Vec2 cup[] = {{34, 20}, {94, 20}, {104, 104}, {24, 104}};
  const Vec2 tea4[] = {{36, 24}, {92, 24}, {100, 86}, {28, 86}};
  paint::Path glass, liquid;
  glass.addPolygon(cup);
  liquid.addPolygon(tea4);
  p.fill(paint::Path().moveTo({78, 124}).lineTo({86, 124}).lineTo({70, 60}).lineTo({62, 60}).close(),
         paint::Brush(Color{0.95f, 0.55f, 0.62f, 1}));
  p.fill(liquid, paint::Brush(tea.body));
  p.fill(paint::Path::rect({30, 80, 72, 8}), paint::Brush(tea.surface));
  for (Vec2 c : {Vec2{50, 34}, Vec2{66, 30}, Vec2{80, 36}}) p.fill(paint::Path::circle(c, 7), paint::Brush(Color{0.22f, 0.14f, 0.12f, 1}));
  p.fill(glass, paint::Brush(Color{1, 1, 1, 0.25f}));
  p.stroke(glass, 3, paint::Brush(Color{1, 1, 1, 0.9f}));
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

std::shared_ptr<eng::Sprite> toppingPicture(const Topping& t) {
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  paint::Painter p(*tex);
  p.clear();
  // A little heap of the topping.
  const Vec2 at[] = {{44, 44}, {84, 44}, {64, 76}, {40, 84}, {88, 84}};
  for (int i = 0; i < 5; ++i) {
    const Color c = t.looks[i % t.lookCount];
    if (t.cube) p.fill(paint::Path().addRoundedRect({at[i].x - 15, at[i].y - 15, 30, 30}, 7), paint::Brush(c));
    else p.fill(paint::Path::circle(at[i], 15), paint::Brush(c));
    p.fill(paint::Path::circle(at[i] + Vec2{-5, 6}, 4), paint::Brush(Color{1, 1, 1, 0.55f}));
  }
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

eng::audio::ClipPtr pour() {
  Rng rng = recipeRng(1, kSalt);
  const float length = 2.2f;
  SynthBuilder b(length + 0.1f);
  // Tea poured from a jug: a steady rush that deepens as the cup fills, bubbles breaking in it.
  Biquad band(b.rate(), FilterType::BandPass, 900.0f, 0.9f);
  WhiteNoise noise(rng.next());
  b.add(0.0f, length, [&, n = 0](float t) mutable {
    if (n++ % 32 == 0) band.set(FilterType::BandPass, 1300.0f - 600.0f * t / length, 0.9f);
    const float env = std::min(1.0f, t / 0.08f) * std::min(1.0f, (length - t) / 0.25f);
    return band.process(noise.next()) * env * 0.9f;
  });
  for (int i = 0; i < 40; ++i)
    addBubble(b, rng.range(0.05f, length - 0.2f), rng.range(500.0f, 1300.0f), 0.7f, rng.range(0.006f, 0.016f),
              rng.range(0.15f, 0.4f), rng.range(-0.3f, 0.3f));
  b.blockDc();
  b.lowPass(3000.0f);  // the body of the sound without its thin, hard top
  finishOneShot(b, 0.6f, 0.2f);
  return b.build("boba:pour");
}

eng::audio::ClipPtr plop(std::uint32_t seed) { return calmora::recipes::waterDrop(seed + 7); }

eng::audio::ClipPtr slurp() {
  Rng rng = recipeRng(3, kSalt);
  const float length = 1.2f, seam = 0.15f;
  SynthBuilder b(length + seam);
  // Tea drawn up a straw: an airy gurgle whose pitch wobbles, with small bubbles in it.
  Biquad band(b.rate(), FilterType::BandPass, 700.0f, 4.0f);
  WhiteNoise noise(rng.next());
  b.add(0.0f, length + seam, [&, n = 0](float t) mutable {
    if (n++ % 16 == 0) band.set(FilterType::BandPass, 650.0f + 180.0f * std::sin(t * 6.2832f * 2.5f), 4.0f);
    return band.process(noise.next()) * 2.2f;
  });
  b.crossfadeLoop(seam);  // it plays looped while the straw is held
  for (int i = 0; i < 12; ++i)
    addBubble(b, rng.range(0.0f, length - 0.05f), rng.range(300.0f, 700.0f), 0.8f, 0.012f, 0.3f, 0, true);
  finishLoop(b, 0.6f);
  return b.build("boba:slurp");
}

eng::audio::ClipPtr finished() { return calmora::recipes::rewardJingle(2); }

void registerSounds() {
  constexpr const char* kToy = "BOBATEA";
  registerToyClip(kToy, "pour", [] { return pour(); });
  for (int i = 0; i < 3; ++i) {
    registerToyClip(kToy, "plop" + std::to_string(i), [i] { return plop(static_cast<std::uint32_t>(i)); }, {.transientSeconds = 0.02f});
  }
  registerToyClip(kToy, "slurp", [] { return slurp(); }, {.loop = true});
  registerToyClip(kToy, "finished", [] { return finished(); }, {.transientSeconds = 0.7f});
}

}  // namespace calmora::boba_tea_look
