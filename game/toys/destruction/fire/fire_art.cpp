/*
 * Paints the fire toy's sprites in code and synthesises its three clips. A picture starts as a
 * Canvas, a cleared texture with a painter on it; fills go on from back to front, with y growing
 * upward, and then the texture is applied and made into a sprite. The houses share helpers for
 * windows, doors and boards. A clip layers filtered noise with short bursts and ends in a
 * finishing call. Sprites and clips are held in function statics, so later calls hand back the
 * same object, and registerSounds gives the clips to the registry.
 */
#include "game/toys/destruction/fire/fire_art.h"

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <cmath>

namespace calmora::fire_art {
namespace {

namespace paint = eng::paint;
using eng::Color;
using eng::Rect;
using eng::Vec2;
using paint::Brush;
using paint::Path;

// tex has to stay declared before p: members are initialised in declaration order, and p is
// constructed from *tex.
struct Canvas {
  std::shared_ptr<eng::Texture2D> tex;
  paint::Painter p;
  Canvas(int w, int h) : tex(std::make_shared<eng::Texture2D>(w, h)), p(*tex) { p.clear(Color::clear()); }
};

// Scales the colour and keeps its alpha. Nothing is clamped, so a k above 1 needs headroom in the
// brightest channel, as with the townhouse wall: 0.86 * 1.08 = 0.93.
Color shade(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

// A window lit from inside: frame, warm glass, cross bars and a sill.
void window(paint::Painter& p, Rect r, Color frame) {
  // The frame is a whole rectangle 6 px larger on each side. The glass goes on top of it and
  // leaves the border, and the bars then go over the glass.
  p.fill(Path::roundedRect({r.x - 6, r.y - 6, r.width + 12, r.height + 12}, 6), Brush(frame));
  p.fill(Path::roundedRect(r, 4), Brush::linear({0, r.y}, {0, r.y + r.height}, Color{1.0f, 0.62f, 0.25f, 1},
                                                 Color{1.0f, 0.86f, 0.45f, 1}));
  p.fill(Path::rect({r.x + r.width / 2 - 3, r.y, 6, r.height}), Brush(frame));
  p.fill(Path::rect({r.x, r.y + r.height / 2 - 3, r.width, 6}), Brush(frame));
  p.fill(Path::roundedRect({r.x - 12, r.y - 14, r.width + 24, 10}, 4), Brush(shade(frame, 0.85f)));
}

void door(paint::Painter& p, Rect r, Color c) {
  // The surround adds 6 px at the sides and top but none below, so a door with r.y = 0 stands
  // directly on the ground.
  p.fill(Path::roundedRect({r.x - 6, r.y, r.width + 12, r.height + 6}, 10), Brush(Color{0.96f, 0.94f, 0.9f, 1}));
  p.fill(Path::roundedRect(r, 8), Brush::linear({r.x, 0}, {r.x + r.width, 0}, c, shade(c, 0.8f)));
  p.fill(Path::circle({r.x + r.width - 16, r.y + r.height * 0.45f}, 5), Brush(Color{0.95f, 0.8f, 0.35f, 1}));
}

// Siding: soft horizontal boards.
void boards(paint::Painter& p, Rect r, Color c, float step) {
  p.fill(Path::rect(r), Brush(c));
  // Starts one step up so that no line falls on the lower edge. For the cottage, 260 high with a
  // step of 26, lines run from 26 to 234, nine in number.
  for (float y = r.y + step; y < r.y + r.height; y += step)
    p.fill(Path::rect({r.x, y, r.width, 3}), Brush(shade(c, 0.9f)));
}

std::shared_ptr<eng::Sprite> finish(Canvas& c, int w) {
  c.tex->apply();
  (void)w;
  // The rectangle is read from the texture, so one function serves the three canvas sizes.
  return eng::Sprite::create(c.tex, {0, 0, static_cast<float>(c.tex->width()), static_cast<float>(c.tex->height())},
                             {0.5f, 0.0f});
}

std::shared_ptr<eng::Sprite> cottage() {
  constexpr int w = 480, h = 470;
  Canvas c(w, h);
  auto& p = c.p;
  const Color wall{0.98f, 0.90f, 0.76f, 1}, trim{0.96f, 0.96f, 0.93f, 1}, roof{0.78f, 0.33f, 0.28f, 1};
  // Chimney behind the roof.
  p.fill(Path::roundedRect({330, 300, 54, 150}, 6), Brush(Color{0.66f, 0.36f, 0.30f, 1}));
  p.fill(Path::roundedRect({322, 440, 70, 18}, 5), Brush(Color{0.52f, 0.30f, 0.26f, 1}));
  const Path walls = Path::rect({50, 0, 380, 260});
  p.dropShadow(walls, {{0, -4}, 8, Color{0, 0, 0, 0.25f}});
  boards(p, {50, 0, 380, 260}, wall, 26);
  // The gable roof with its eaves, tiles in rows.
  const std::array<Vec2, 3> gable{Vec2{20, 250}, Vec2{460, 250}, Vec2{240, 430}};
  // Painted after the chimney so that it hides the chimney's foot: that ends at y 300, while the
  // roof's slope is still at about 312 at the chimney's outer side, x = 384.
  p.fill(Path::polygon(gable), Brush::linear({0, 250}, {0, 430}, roof, shade(roof, 1.15f)));
  for (float y = 280; y < 420; y += 30) {
    // Half the gable's width at height y: 220 at the eaves (250), 0 at the peak (430). At y = 280
    // it is 220 * 150 / 180 = 183, so the row runs from about 57 to 423. The 220, 430 and 180
    // follow from the gable's corners and must change with them.
    const float half = 220 * (430 - y) / 180;
    p.fill(Path::rect({240 - half, y, half * 2, 4}), Brush(shade(roof, 0.82f)));
  }
  p.stroke(Path::polyline(gable), 10, Brush(shade(roof, 0.7f)));
  p.fill(Path::circle({240, 330}, 26), Brush(trim));
  p.fill(Path::circle({240, 330}, 19), Brush(Color{1.0f, 0.72f, 0.35f, 1}));
  window(p, {86, 140, 90, 80}, trim);
  window(p, {304, 140, 90, 80}, trim);
  door(p, {200, 0, 80, 140}, Color{0.35f, 0.55f, 0.72f, 1});
  p.fill(Path::rect({40, 0, 400, 10}), Brush(Color{0.72f, 0.68f, 0.62f, 1}));
  return finish(c, w);
}

std::shared_ptr<eng::Sprite> townhouse() {
  constexpr int w = 380, h = 560;
  Canvas c(w, h);
  auto& p = c.p;
  const Color wall{0.62f, 0.74f, 0.86f, 1}, trim{0.97f, 0.97f, 0.95f, 1};
  const Path walls = Path::rect({30, 0, 320, 500});
  p.dropShadow(walls, {{0, -4}, 8, Color{0, 0, 0, 0.25f}});
  // Brick courses under a pale wash.
  p.fill(walls, Brush::linear({0, 0}, {0, 500}, wall, shade(wall, 1.08f)));
  for (float y = 22; y < 500; y += 22)
    p.fill(Path::rect({30, y, 320, 2}), Brush(shade(wall, 0.92f)));
  // The parapet and a cornice.
  p.fill(Path::roundedRect({18, 490, 344, 34}, 6), Brush(trim));
  p.fill(Path::rect({18, 480, 344, 10}), Brush(Color{0.45f, 0.55f, 0.68f, 1}));
  p.fill(Path::roundedRect({250, 524, 50, 36}, 5), Brush(Color{0.66f, 0.36f, 0.30f, 1}));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      // Row 0 is the lowest. Its left window would stand at {70, 160} with a sill from y 146,
      // running into the awning, which reaches 154, so five windows are painted.
      if (row == 0 && col == 0) continue;
      window(p, {70.0f + 160 * col, 160.0f + 110 * row, 80, 74}, trim);
    }
  // A striped awning over the shop door.
  door(p, {60, 0, 84, 130}, Color{0.82f, 0.36f, 0.32f, 1});
  // Six stripes of 20 px cover x 40 to 160, wider than the door's surround (54 to 150). They come
  // after the door and so hide the top of that surround.
  for (int s = 0; s < 6; ++s)
    p.fill(Path::rect({40.0f + 20 * s, 132, 20, 22}),
           Brush(s % 2 ? trim : Color{0.9f, 0.4f, 0.36f, 1}));
  p.fill(Path::rect({20, 0, 340, 10}), Brush(Color{0.72f, 0.68f, 0.62f, 1}));
  return finish(c, w);
}

std::shared_ptr<eng::Sprite> barn() {
  constexpr int w = 500, h = 470;
  Canvas c(w, h);
  auto& p = c.p;
  const Color red{0.78f, 0.25f, 0.22f, 1}, trim{0.97f, 0.95f, 0.9f, 1};
  const std::array<Vec2, 5> outline{Vec2{40, 0}, Vec2{460, 0}, Vec2{460, 270}, Vec2{250, 440}, Vec2{40, 270}};
  const Path body = Path::polygon(outline);
  p.dropShadow(body, {{0, -4}, 8, Color{0, 0, 0, 0.25f}});
  p.fill(body, Brush(red));
  for (float x = 60; x < 460; x += 28) p.fill(Path::rect({x, 0, 3, 440}), Brush(shade(red, 0.86f)));
  // Roof edges and the white trim.
  const std::array<Vec2, 3> eaves{Vec2{20, 262}, Vec2{250, 452}, Vec2{480, 262}};
  // The eaves overhang the walls by 20 px a side and peak 12 px higher, so a dark edge remains
  // outside the white trim painted over them next.
  p.stroke(Path::polyline(eaves), 22, Brush(Color{0.36f, 0.34f, 0.36f, 1}));
  p.stroke(Path::polygon(outline), 10, Brush(trim));
  // The big doors with their cross braces.
  const Rect d{160, 0, 180, 190};
  p.fill(Path::rect(d), Brush(shade(red, 0.9f)));
  p.stroke(Path::rect(d), 10, Brush(trim));
  p.stroke(Path::curve({165, 5}, {220, 70}, {280, 120}, {335, 185}), 9, Brush(trim));
  p.stroke(Path::curve({335, 5}, {280, 70}, {220, 120}, {165, 185}), 9, Brush(trim));
  p.fill(Path::rect({248, 0, 4, 190}), Brush(trim));
  // The hayloft door, lit, and two side windows.
  window(p, {210, 260, 80, 80}, trim);
  window(p, {72, 120, 60, 60}, trim);
  window(p, {368, 120, 60, 60}, trim);
  p.fill(Path::rect({30, 0, 440, 10}), Brush(Color{0.72f, 0.68f, 0.62f, 1}));
  return finish(c, w);
}

}  // namespace

std::shared_ptr<eng::Sprite> house(int map) {
  static const std::array<std::shared_ptr<eng::Sprite>, 3> all{cottage(), townhouse(), barn()};
  // Wraps in both directions, since % keeps the sign of a negative number: -1 gives (-1 + 3) % 3 =
  // 2, the barn, and 4 gives 1, the townhouse. The first call paints all three.
  return all[static_cast<size_t>(((map % 3) + 3) % 3)];
}

// The pivot is in the middle of the top edge, so the lawn's position is its ground line and the
// grass hangs below it.
std::shared_ptr<eng::Sprite> lawn() {
  static const auto s = [] {
    constexpr int w = 64, h = 128;
    Canvas c(w, h);
    c.p.fill(Path::rect({0, 0, w, h}), Brush::linear({0, 0}, {0, h}, Color{0.42f, 0.66f, 0.38f, 1},
                                                      Color{0.56f, 0.80f, 0.46f, 1}));
    // The dark band is 10 px deep and the light strip covers its upper 4, leaving 6 px of dark.
    // Both fit inside the 24 px border given to the sprite; a deeper edge would need a larger
    // border.
    c.p.fill(Path::rect({0, h - 10.0f, w, 10}), Brush(Color{0.40f, 0.62f, 0.34f, 1}));
    c.p.fill(Path::rect({0, h - 4.0f, w, 4}), Brush(Color{0.66f, 0.86f, 0.52f, 1}));
    c.tex->apply();
    return eng::Sprite::create(c.tex, {0, 0, w, h}, {0.5f, 1.0f}, 100, {0, 0, 0, 24});
  }();
  return s;
}

std::shared_ptr<eng::Sprite> nozzle() {
  static const auto s = [] {
    constexpr int w = 120, h = 700;
    Canvas c(w, h);
    auto& p = c.p;
    // The hose hangs down from the nozzle's base, long enough to leave the bottom of any screen.
    const Color hose{0.86f, 0.22f, 0.20f, 1};
    // The parts overlap so that no seam shows: the hose runs to 560 under a coupling that starts
    // at 540, the barrel starts 2 px inside the coupling, and the tip starts at 672, below the
    // barrel's end at 680.
    p.fill(Path::roundedRect({42, 0, 36, 560}, 16), Brush::linear({42, 0}, {78, 0}, shade(hose, 0.8f), hose));
    p.fill(Path::rect({50, 0, 6, 560}), Brush(Color{1, 1, 1, 0.18f}));
    // Coupling, barrel and tip in brass, lit from the left.
    const Brush brass = Brush::linear({20, 0}, {100, 0}, Color{1.0f, 0.86f, 0.45f, 1}, Color{0.70f, 0.50f, 0.18f, 1});
    // Coupling and barrel use one brush whose gradient is fixed to the canvas, x 20 to 100, so the
    // light falls across both alike.
    p.fill(Path::roundedRect({26, 540, 68, 40}, 10), brass);
    const std::array<Vec2, 4> barrel{Vec2{34, 578}, Vec2{86, 578}, Vec2{72, 680}, Vec2{48, 680}};
    p.fill(Path::polygon(barrel), brass);
    p.fill(Path::roundedRect({42, 672, 36, 24}, 6), Brush(Color{0.55f, 0.40f, 0.16f, 1}));
    for (float y = 600; y < 660; y += 16) p.fill(Path::rect({40, y, 40, 4}), Brush(Color{0.6f, 0.42f, 0.14f, 0.6f}));
    p.fill(Path::roundedRect({44, 586, 8, 80}, 4), Brush(Color{1, 1, 1, 0.45f}));
    c.tex->apply();
    // The pivot is the mouth, so the nozzle's position is where the water leaves it.
    return eng::Sprite::create(c.tex, {0, 0, w, h}, {0.5f, 690.0f / h});
  }();
  return s;
}

std::shared_ptr<eng::Sprite> jet() {
  static const auto s = [] {
    constexpr int w = 128, h = 512;
    Canvas c(w, h);
    auto& p = c.p;
    // The jet widens from 24 px at the root to 112 at the far end while its alpha falls from 0.95
    // to 0.15, so the water seems to spread and thin out.
    const std::array<Vec2, 4> cone{Vec2{52, 0}, Vec2{76, 0}, Vec2{120, h}, Vec2{8, h}};
    p.fill(Path::polygon(cone), Brush::linear({0, 0}, {0, h}, Color{0.92f, 0.97f, 1, 0.95f}, Color{0.7f, 0.86f, 1, 0.15f}));
    const std::array<Vec2, 4> core{Vec2{58, 0}, Vec2{70, 0}, Vec2{84, h * 0.8f}, Vec2{44, h * 0.8f}};
    // The gradient ends at the same height as the core's outline, where alpha reaches 0. If they
    // differed, the core would end in a visible edge or fade out early.
    p.fill(Path::polygon(core), Brush::linear({0, 0}, {0, h * 0.8f}, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0}));
    c.tex->apply();
    // At 128 pixels to the unit the unscaled jet is 1 unit wide and 4 long.
    return eng::Sprite::create(c.tex, {0, 0, w, h}, {0.5f, 0.0f}, 128);
  }();
  return s;
}

std::shared_ptr<eng::Sprite> glow() {
  static const auto s = [] {
    constexpr int w = 128;
    Canvas c(w, w);
    // The gradient has the circle's own radius and reaches alpha 0 at the rim, so the glow has no
    // outline.
    c.p.fill(Path::circle({w / 2.0f, w / 2.0f}, w / 2.0f),
             Brush::radial({w / 2.0f, w / 2.0f}, w / 2.0f, Color{1.0f, 0.62f, 0.25f, 0.9f}, Color{1.0f, 0.45f, 0.2f, 0}));
    c.tex->apply();
    return eng::Sprite::fromTexture(c.tex, 64);
  }();
  return s;
}

std::shared_ptr<eng::Sprite> drop() {
  static const auto s = [] {
    constexpr int w = 96;
    Canvas c(w, w);
    // Four curves from the tip at {48, 88} round the bottom and back to it. The control points
    // mirror each other about x = 48; move one and its partner has to follow.
    const Path d = Path().moveTo({48, 88}).cubicTo({60, 64}, {80, 48}, {80, 34}).cubicTo({80, 14}, {64, 4}, {48, 4})
                       .cubicTo({32, 4}, {16, 14}, {16, 34}).cubicTo({16, 48}, {36, 64}, {48, 88});
    c.p.fill(d, Brush(Color{0.98f, 0.98f, 1, 1}));
    c.p.fill(Path::ellipse({36, 32}, 7, 11), Brush(Color{0.7f, 0.85f, 1, 1}));
    c.tex->apply();
    return eng::Sprite::fromTexture(c.tex, 160);
  }();
  return s;
}

std::shared_ptr<eng::Sprite> bush() {
  static const auto s = [] {
    constexpr int w = 200, h = 120;
    Canvas c(w, h);
    const Color g{0.32f, 0.56f, 0.32f, 1};
    // Entries are {x, y, radius}, and later circles cover earlier ones, so the two small ones at
    // the end come out in front. Each highlight is moved up and left by 0.3 of the radius: for
    // {90, 58, 50} it is centred on {75, 73}.
    for (auto [x, y, r] : std::array<std::array<float, 3>, 5>{{{40, 40, 38}, {90, 58, 50}, {150, 44, 42}, {70, 30, 34}, {125, 28, 34}}})
      c.p.fill(Path::circle({x, y}, r), Brush::radial({x - r * 0.3f, y + r * 0.3f}, r * 1.2f, shade(g, 1.3f), g));
    // The pivot below is 0.05 of 120 px, or 6 px up, so a bush set on the ground line sinks in
    // slightly.
    c.tex->apply();
    return eng::Sprite::create(c.tex, {0, 0, w, h}, {0.5f, 0.05f});
  }();
  return s;
}

namespace {
using namespace eng::audio::synth;

eng::audio::ClipPtr makeHose() {
  Rng rng = recipeRng(3, 0x686f7365);
  const float seconds = 2.5f;
  // The additional 0.4 s is the length later given to crossfadeLoop; change both together, along
  // with the length of the noise layer.
  SynthBuilder b(seconds + 0.4f);
  WhiteNoise noise(rng.next());
  Biquad band(b.rate(), FilterType::BandPass, 2600.0f, 0.5f);
  Biquad high(b.rate(), FilterType::HighPass, 600.0f, 0.7f);
  b.add(0.0f, seconds + 0.4f, [&](float t) {
    // The product of the sines lies between -1 and 1, so the level moves between 0.70 and 1.0: a 7
    // Hz tremble that swells and dies away with the slower wave.
    const float flutter = 0.85f + 0.15f * std::sin(6.2831853f * 7.0f * t) * std::sin(6.2831853f * 0.8f * t);
    // The filters carry state from sample to sample, so the noise has to pass through them once
    // per sample and in order.
    return band.process(high.process(noise.next())) * flutter;
  });
  // Spatter where the jet lands.
  for (int i = 0; i < 90; ++i)
    addNoiseBurst(b, rng.uniform() * seconds,
                  {FilterType::BandPass, rng.range(900.0f, 3000.0f), 2.0f, 0.0005f, rng.range(0.004f, 0.012f),
                   0.15f + 0.2f * rng.uniform()},
                  rng.next(), true);
  b.crossfadeLoop(0.4f);
  b.lowPass(4000.0f, 4, true);  // the body of the sound without its thin, hard top
  finishLoop(b, 0.3f);
  return b.build("fire:hose");
}

eng::audio::ClipPtr makeCrackle() {
  Rng rng = recipeRng(5, 0x66697265);
  const float seconds = 3.0f;
  SynthBuilder b(seconds + 0.4f);
  PinkNoise noise(rng.next());
  Biquad low(b.rate(), FilterType::LowPass, 700.0f, 0.7f);
  b.add(0.0f, seconds + 0.4f, [&](float t) {
    // One full swing per loop, between 0.4 and 1.0. Dividing by seconds brings the swell back to
    // its starting value where the loop joins, whatever length is set.
    const float breath = 0.7f + 0.3f * std::sin(6.2831853f * t / seconds);
    return low.process(noise.next()) * 0.6f * breath;
  });
  // The crossfade comes before the pops are added, so it blends the noise bed and leaves their
  // sharp attacks alone.
  b.crossfadeLoop(0.4f);
  // Wood snapping: sharp pops, a few loud.
  for (int i = 0; i < 70; ++i) {
    // Cubing keeps most pops quiet: g = 0.5 gives 0.2 + 0.125 * 1.2 = 0.35, while g = 0.9 gives
    // about 1.07.
    const float g = rng.uniform();
    addNoiseBurst(b, rng.uniform() * seconds,
                  {FilterType::BandPass, rng.range(1500.0f, 5000.0f), 1.2f, 0.0001f, rng.range(0.0008f, 0.004f),
                   0.2f + g * g * g * 1.2f},
                  rng.next(), true);
  }
  b.highPass(40.0f, 4, true);  // felt, not heard
  finishLoop(b, 0.6f);
  return b.build("fire:crackle");
}

eng::audio::ClipPtr makeDouse() {
  Rng rng = recipeRng(7, 0x646f7573);
  SynthBuilder b(1.1f);
  WhiteNoise noise(rng.next());
  Biquad band(b.rate(), FilterType::BandPass, 4200.0f, 0.7f);
  b.add(0.0f, 1.0f, [&](float t) {
    // Rises to full in 1/40 s, which avoids a click at the start, and decays to about 4 percent by
    // the end of the 1 s layer.
    const float env = std::min(1.0f, t * 40) * std::exp(-t * 3.2f);
    // The hiss sinks as it fades, its centre sliding from 5200 Hz to 2800 Hz over the second. This
    // replaces the constructor's 4200 from the first sample on.
    band.set(FilterType::BandPass, 5200.0f - 2400.0f * t, 0.7f);
    return band.process(noise.next()) * env;
  });
  // These fall in the first half second, so the sputter is over before the hiss is.
  for (int i = 0; i < 14; ++i)
    addNoiseBurst(b, rng.uniform() * 0.5f, {FilterType::BandPass, rng.range(1500.0f, 3500.0f), 1.5f, 0.0002f, 0.003f, 0.5f},
                  rng.next());
  b.lowPass(1600.0f);  // steam, soft: the body of the sound without its thin, hard top
  finishOneShot(b, 0.45f, 0.05f);
  return b.build("fire:douse");
}
}  // namespace

eng::audio::ClipPtr hose() {
  static const auto c = makeHose();
  return c;
}
eng::audio::ClipPtr crackle() {
  static const auto c = makeCrackle();
  return c;
}
eng::audio::ClipPtr douse() {
  static const auto c = makeDouse();
  return c;
}

void registerSounds() {
  // The same key as the toy's id in fireDef; the two are separate literals and have to be changed
  // together.
  constexpr const char* kToy = "FIRE";
  registerToyClip(kToy, "hose", [] { return hose(); }, {.loop = true});
  registerToyClip(kToy, "crackle", [] { return crackle(); }, {.loop = true, .transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "douse", [] { return douse(); }, {.transientSeconds = 0.06f});
}

}  // namespace calmora::fire_art
