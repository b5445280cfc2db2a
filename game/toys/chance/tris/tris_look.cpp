/*
 * Paints the chalkboard's textures in code. Each function fills a texture, draws on it through a
 * Painter and calls apply() last, after the pixel edits. Chalk comes from four translucent,
 * jittered passes, and grain then thins random pixels of the transparent pictures. Each picture
 * seeds its own generator with a constant, and an extra draw from it changes everything drawn
 * afterwards.
 */
#include "game/toys/chance/tris/tris_look.h"

#include "engine/core/random.h"
#include "engine/render/paint/painter.h"
#include "engine/render/texture_procedural.h"

#include <cmath>
#include <numbers>

namespace calmora::tris_look {
namespace {

using eng::Color;
using eng::Vec2;
using eng::paint::Path;
using eng::paint::Painter;

constexpr float kPi = std::numbers::pi_v<float>;
const Color kChalk{0.97f, 0.97f, 0.94f, 1};

// A chalk line: several thin, slightly shifted passes, then grains of the board showing
// through where the chalk skipped.
void chalkLine(Painter& p, Vec2 a, Vec2 b, float width, eng::Random& rng) {
  // One pass covers 42%, so with ordinary blending four overlapping passes reach 1 - 0.58^4, about
  // 89%. Edges where fewer passes meet stay fainter.
  for (int pass = 0; pass < 4; ++pass) {
    Vec2 j{rng.range(-1.5f, 1.5f), rng.range(-1.5f, 1.5f)};
    Vec2 bend = (a + b) * 0.5f + Vec2{rng.range(-3.0f, 3.0f), rng.range(-3.0f, 3.0f)};
    // The jitter is added at one end and subtracted at the other, so each pass tilts a little as
    // well as bending.
    p.stroke(Path().moveTo(a + j).quadTo(bend, b - j), width * rng.range(0.55f, 0.8f), kChalk, 0.42f);
  }
}

void chalkArc(Painter& p, Vec2 c, float r, float width, eng::Random& rng) {
  for (int pass = 0; pass < 4; ++pass) {
    Path ring;
    const float start = rng.range(-0.3f, 0.3f), wobble = rng.range(0.96f, 1.04f);
    for (int i = 0; i <= 40; ++i) {
      // Sweeps 2.1 pi, or 378 degrees, so the ends overlap by 18 degrees and leave no gap.
      const float a = start + kPi / 2 + 2.1f * kPi * static_cast<float>(i) / 40;  // a little overlap
      // The wave has three whole periods per turn, so the overlapping end returns to the radius it
      // started from.
      const float rr = r * (wobble + 0.03f * std::sin(a * 3));
      Vec2 q{c.x + rr * std::cos(a), c.y + rr * std::sin(a)};
      if (i == 0) ring.moveTo(q); else ring.lineTo(q);
    }
    p.stroke(ring, width * rng.range(0.55f, 0.8f), kChalk, 0.42f);
  }
}

// Knocks small holes into the chalk so it reads as dusty, not painted.
void grain(eng::Texture2D& t, eng::Random& rng, float amount) {
  // The count follows the area: a 128 pixel square at 0.06 gets 983 hits. Pixels can repeat, and a
  // second hit cuts the alpha to about a ninth.
  const int n = static_cast<int>(static_cast<float>(t.width() * t.height()) * amount);
  for (int i = 0; i < n; ++i) {
    const int x = rng.range(0, t.width()), y = rng.range(0, t.height());
    eng::Rgba8 c = t.getPixel(x, y);
    c.a = static_cast<std::uint8_t>(c.a / 3);
    t.setPixel(x, y, c);
  }
}

}  // namespace

std::shared_ptr<eng::Texture2D> slate(int size) {
  auto tex = std::make_shared<eng::Texture2D>(
      eng::proctex::softNoise(size, size, static_cast<float>(size) / 6, 23, {52, 78, 72, 255}, {64, 92, 84, 255}));
  Painter p(*tex);
  const float s = static_cast<float>(size);
  eng::Random rng(77);
  // Smudges of old, wiped chalk.
  for (int i = 0; i < 7; ++i)
    p.fill(Path::ellipse({rng.range(0.1f, 0.9f) * s, rng.range(0.1f, 0.9f) * s}, s * rng.range(0.08f, 0.2f), s * rng.range(0.04f, 0.09f)),
           Color{1, 1, 1, 1}, 0.018f);
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Texture2D> grid(int size) {
  auto tex = std::make_shared<eng::Texture2D>(size, size, eng::Rgba8{255, 255, 255, 0});
  Painter p(*tex);
  const float s = static_cast<float>(size);
  eng::Random rng(78);
  // Two lines each way, drawn by hand.
  const float third = s / 3, w = s * 0.022f;
  // At 512 pixels the lines sit near 171 and 341. The jitter of 3 is in pixels and doesn't scale
  // with size.
  for (int i = 1; i <= 2; ++i) {
    const float at = third * static_cast<float>(i);
    chalkLine(p, {at + rng.range(-3.0f, 3.0f), s * 0.04f}, {at + rng.range(-3.0f, 3.0f), s * 0.96f}, w, rng);
    chalkLine(p, {s * 0.04f, at + rng.range(-3.0f, 3.0f)}, {s * 0.96f, at + rng.range(-3.0f, 3.0f)}, w, rng);
  }
  grain(*tex, rng, 0.04f);
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Texture2D> cross(int size) {
  auto tex = std::make_shared<eng::Texture2D>(size, size, eng::Rgba8{255, 255, 255, 0});
  Painter p(*tex);
  eng::Random rng(5);
  const float s = static_cast<float>(size), w = s * 0.11f;
  // The two strokes differ slightly in their ends, so the cross isn't perfectly symmetrical.
  chalkLine(p, {s * 0.2f, s * 0.18f}, {s * 0.8f, s * 0.82f}, w, rng);
  chalkLine(p, {s * 0.78f, s * 0.2f}, {s * 0.22f, s * 0.8f}, w, rng);
  grain(*tex, rng, 0.06f);
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Texture2D> nought(int size) {
  auto tex = std::make_shared<eng::Texture2D>(size, size, eng::Rgba8{255, 255, 255, 0});
  Painter p(*tex);
  eng::Random rng(9);
  const float s = static_cast<float>(size);
  // At 128 pixels the ring reaches at most about 48 from the centre, wobble and width included,
  // well inside the edge at 64.
  chalkArc(p, {s * 0.5f, s * 0.5f}, s * 0.31f, s * 0.11f, rng);
  grain(*tex, rng, 0.06f);
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Texture2D> stroke(int width, int height) {
  auto tex = std::make_shared<eng::Texture2D>(width, height, eng::Rgba8{255, 255, 255, 0});
  Painter p(*tex);
  eng::Random rng(13);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Both ends are inset by half the height, from x 32 to 480 at the default size, so the stroke
  // isn't cut off at the edges.
  chalkLine(p, {h * 0.5f, h * 0.5f}, {w - h * 0.5f, h * 0.5f}, h * 0.42f, rng);
  grain(*tex, rng, 0.05f);
  tex->apply();
  return tex;
}

}  // namespace calmora::tris_look
