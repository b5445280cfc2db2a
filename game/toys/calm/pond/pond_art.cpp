/*
 * Paints the pond's pictures and synthesises its sounds in code. The picture functions each paint
 * on first call, finish through done(), and keep the result in a static for later calls. The sound
 * functions keep nothing and run their recipes on each call, with fixed seeds. registerSounds()
 * wraps both kinds of clip in lambdas under the toy's name.
 */
#include "game/toys/calm/pond/pond_art.h"

#include "engine/audio/synth/recipe_kit.h"
#include "engine/core/random.h"
#include "engine/render/paint/painter.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/toy_sounds.h"

#include <cmath>
#include <string>

namespace calmora::pond_art {
namespace {

using eng::Color;
using eng::Vec2;
namespace paint = eng::paint;
constexpr float kPi = 3.14159265f;

// Applies the painted pixels before the sprite is made from them; ppu sets how many pixels make
// one world unit.
std::shared_ptr<eng::Sprite> done(const std::shared_ptr<eng::Texture2D>& tex, float ppu) {
  tex->apply();
  return eng::Sprite::fromTexture(tex, ppu);
}

}  // namespace

const std::vector<std::shared_ptr<eng::Sprite>>& rippleFrames() {
  static const std::vector<std::shared_ptr<eng::Sprite>> frames = [] {
    std::vector<std::shared_ptr<eng::Sprite>> out;
    constexpr int kFrames = 10;
    for (int k = 0; k < kFrames; ++k) {
      auto tex = std::make_shared<eng::Texture2D>(128, 128);
      paint::Painter p(*tex);
      p.clear();
      const float t = static_cast<float>(k) / (kFrames - 1);
      // The outer ring grows from 8 to 60 pixels, 0.2 to 1.5 units at 40 pixels a unit, and stays
      // inside the 64-pixel half width. The fade reaches 0 in the last frame, so the ripple is
      // already invisible when it is taken away.
      const float r = 8 + 52 * t, fade = 1 - t * t;
      // Two rings, the inner one following, each a bright crest with a dark trough inside it.
      for (int ring = 0; ring < 2; ++ring) {
        const float rr = r * (ring ? 0.62f : 1.0f);
        const float a = fade * (ring ? 0.5f : 0.85f);
        p.stroke(paint::Path::circle({64, 64}, rr), 3.5f - 2 * t, Color{0.85f, 0.96f, 1.0f, a});
        // The trough lies 3 pixels inside its crest, so the test keeps its radius above 1. The
        // smallest ring is 8 * 0.62 = 4.96, which leaves 1.96.
        if (rr > 4) p.stroke(paint::Path::circle({64, 64}, rr - 3), 2, Color{0.0f, 0.08f, 0.1f, a * 0.5f});
      }
      out.push_back(done(tex, 40));
    }
    return out;
  }();
  return frames;
}

std::shared_ptr<eng::Sprite> leaf() {
  static const auto s = [] {
    auto tex = std::make_shared<eng::Texture2D>(256, 256);
    paint::Painter p(*tex);
    p.clear();
    const Vec2 c{128, 128};
    // A round pad with its notch, pale so the tint gives it its green.
    paint::Path pad;
    pad.moveTo(c);
    // The arc leaves out 0.18 radians on both sides of the x axis. Closing back to the centre
    // turns that gap into a wedge of about 20 degrees.
    pad.arc(c, 120, 120, 0.18f, 2 * kPi - 0.18f, true);
    pad.close();
    p.dropShadow(pad, {.offset = {6, -8}, .blur = 10, .color = Color{0, 0, 0, 0.45f}});
    p.fill(pad, paint::Brush::radial(c, 120, Color{0.92f, 0.95f, 0.90f, 1}, Color{0.72f, 0.78f, 0.70f, 1}));
    for (int v = 0; v < 11; ++v) {
      // Eleven veins fan out from 0.35 to 2 * pi - 0.35, about 32 degrees apart. Starting beyond
      // the notch's 0.18 keeps them all on the pad, and their length of 108 stops short of its rim
      // at 120.
      const float a = 0.35f + (2 * kPi - 0.7f) * static_cast<float>(v) / 10;
      p.stroke(paint::Path().moveTo(c).lineTo(c + Vec2{std::cos(a), std::sin(a)} * 108), 2.5f,
               Color{0.55f, 0.62f, 0.52f, 0.7f});
    }
    p.stroke(pad, 3, Color{1, 1, 1, 0.5f});
    return done(tex, kLeafPpu);
  }();
  return s;
}

std::shared_ptr<eng::Sprite> flower() {
  static const auto s = [] {
    auto tex = std::make_shared<eng::Texture2D>(192, 192);
    paint::Painter p(*tex);
    p.clear();
    const Vec2 c{96, 96};
    p.dropShadow(paint::Path::circle(c, 62), {.offset = {5, -7}, .blur = 12, .color = Color{0, 0, 0, 0.35f}});
    // Outer petals, inner petals turned between them, a golden heart.
    for (int ring = 0; ring < 2; ++ring) {
      const int n = ring ? 7 : 9;
      const float len = ring ? 44 : 70, wide = ring ? 17 : 22;
      for (int i = 0; i < n; ++i) {
        p.save();
        // The half step turns the inner ring, so its first petal stands at about 26 degrees
        // instead of straight up. Saving and restoring around the turn keeps the angles from
        // adding up.
        p.rotate(2 * kPi * (static_cast<float>(i) + 0.5f * static_cast<float>(ring)) / static_cast<float>(n), c);
        // Reaching 0.55 of len either way from the middle at 0.5, a petal runs from just behind
        // the centre to 1.05 * len. The petals overlap there, and the heart covers the join.
        const paint::Path petal = paint::Path::ellipse(c + Vec2{0, len * 0.5f}, wide, len * 0.55f);
        p.fill(petal, paint::Brush::linear(c, c + Vec2{0, len}, Color{1, 1, 1, 1}, Color{0.86f, 0.84f, 0.86f, 1}));
        p.stroke(petal, 1.5f, Color{0.7f, 0.66f, 0.7f, 0.6f});
        p.restore();
      }
    }
    p.fill(paint::Path::circle(c, 15), Color{1.0f, 0.95f, 0.70f, 1});
    return done(tex, 128);
  }();
  return s;
}

std::shared_ptr<eng::Sprite> streak() {
  static const auto s = [] {
    auto tex = std::make_shared<eng::Texture2D>(256, 64);
    paint::Painter p(*tex);
    p.clear();
    // The gradient has the ellipse's own radii and ends at alpha 0, so the streak has no visible
    // edge.
    p.fill(paint::Path::ellipse({128, 32}, 120, 14),
           paint::Brush::radial({128, 32}, 120, 14, {{0, Color{1, 1, 0.95f, 0.9f}}, {1, Color{1, 1, 0.95f, 0}}}));
    return done(tex, 64);
  }();
  return s;
}

std::shared_ptr<eng::Sprite> bed() {
  static const auto s = [] {
    auto tex = std::make_shared<eng::Texture2D>(256, 512);
    paint::Painter p(*tex);
    p.clear(Color{0.05f, 0.16f, 0.19f, 1});
    // Dim stones and weed on the bed, seen through dark water.
    eng::Random rng(0x706f6e64);
    // The fixed seed lays the same stones on each run. They fade out to the bed's own colour, so
    // their outlines melt into it.
    for (int i = 0; i < 40; ++i) {
      const Vec2 at{rng.range(0.0f, 256.0f), rng.range(0.0f, 512.0f)};
      const float r = rng.range(10.0f, 38.0f);
      p.fill(paint::Path::ellipse(at, r, r * rng.range(0.6f, 0.9f)),
             paint::Brush::radial(at, r, Color{0.10f, 0.26f, 0.28f, 0.55f}, Color{0.05f, 0.16f, 0.19f, 0}));
    }
    return done(tex, 40);
  }();
  return s;
}

// The loop index seeds each of the four variants, so plink 2 is the same sound whenever it is
// built.
std::vector<eng::audio::ClipPtr> plinks() {
  using namespace eng::audio::synth;
  std::vector<eng::audio::ClipPtr> out;
  for (int v = 0; v < 4; ++v) {
    Rng rng = recipeRng(static_cast<std::uint32_t>(v), 0x706c6e6b);
    SynthBuilder b(0.9f);
    addBubble(b, 0, 520 + 260 * rng.uniform(), 1.9f, 0.07f, 0.5f);
    // A second, higher and quieter drop follows the first. With uniform() at 0.5 the first is at
    // 650 and this one at 1100, starting 0.085 later.
    addBubble(b, 0.06f + 0.05f * rng.uniform(), 900 + 400 * rng.uniform(), 1.5f, 0.04f, 0.25f);
    addNoiseBurst(b, 0, {.filter = FilterType::LowPass, .hz = 900, .q = 0.7f, .attack = 0.02f, .tau = 0.12f, .gain = 0.25f},
                  rng.next());
    b.reverb({.roomSize = 0.6f, .damping = 0.5f}, 0.3f);
    finishOneShot(b, 0.6f, 0.2f);
    out.push_back(b.build("pond:plink"));
  }
  return out;
}

// A low tone and dull noise start together for the knock, and a small bubble 0.02 later makes it
// wet. Nothing here varies, so the play call has to bring any change of pitch.
eng::audio::ClipPtr bump() {
  using namespace eng::audio::synth;
  SynthBuilder b(0.5f);
  addTone(b, 0, 180, 0.004f, 0.06f, 0.5f);
  addNoiseBurst(b, 0, {.filter = FilterType::LowPass, .hz = 700, .q = 0.8f, .attack = 0.003f, .tau = 0.05f, .gain = 0.6f}, 3);
  addBubble(b, 0.02f, 420, 1.4f, 0.05f, 0.3f);
  finishOneShot(b, 0.7f, 0.05f);
  return b.build("pond:bump");
}

void registerSounds() {
  constexpr const char* kToy = "POND";
  for (int i = 0; i < static_cast<int>(plinks().size()); ++i) {
    // The captured index picks the same variant when the lambda runs, because plinks() returns its
    // clips in a fixed order.
    registerToyClip(kToy, "plink" + std::to_string(i), [i] { return plinks()[static_cast<std::size_t>(i)]; });
  }
  registerToyClip(kToy, "bump", [] { return bump(); });
}

}  // namespace calmora::pond_art
