// Ambient, calm and creative toys.
#include <cmath>
#include <numbers>
#include <vector>

#include "game/app/icons/icon_families.h"
#include "game/app/icons/icon_kit.h"

namespace calmora::icons {
namespace {

// Pointed petal from `base` outwards along angle `a`.
Path petal(Vec2 base, float len, float width, float a) {
  // `d` runs along the petal and `n` across it; the two curves mirror each other over `d`. `width`
  // is how far the control points stand off, not the real size: at 20 the petal reaches roughly
  // 13.5 to either side.
  Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
  Vec2 tip = base + d * len;
  Path p;
  p.moveTo(base).cubicTo(base + d * (len * 0.3f) + n * width, tip - d * (len * 0.25f) + n * width * 0.8f, tip)
      .cubicTo(tip - d * (len * 0.25f) - n * width * 0.8f, base + d * (len * 0.3f) - n * width, base)
      .close();
  return p;
}

void fish(Kit& k, Vec2 c, float s, Color col, bool left) {
  // `f` mirrors the offsets that depend on direction, so one set of numbers draws a fish facing
  // either way. `s` is half the body's length.
  float f = left ? -1.0f : 1.0f;
  // The tail starts 0.8 s behind the centre, inside the body, and is painted first so that the
  // body covers the joint.
  Path tail = Path::polygon(std::vector<Vec2>{{c.x - f * s * 0.8f, c.y}, {c.x - f * s * 1.35f, c.y + s * 0.5f},
                                              {c.x - f * s * 1.35f, c.y - s * 0.5f}});
  k.body(tail, tint(col, -0.1f), false);
  k.body(Path::ellipse(c, s, s * 0.62f), col, false);
  k.p.fill(Path::circle({c.x + f * s * 0.5f, c.y + s * 0.12f}, s * 0.13f), pal::ink);
  // The angles are chosen per direction because an arc cannot be mirrored by `f`; in both cases
  // the curve bulges towards the tail.
  k.p.stroke(Path().arc({c.x + f * s * 0.15f, c.y}, s * 0.3f, s * 0.45f, left ? -1.2f : 1.9f, left ? 1.2f : 4.3f), 3,
             tint(col, -0.2f));
}

void aquarium(Kit& k) {
  k.tile(pal::bgAqua);
  Path tank = Path::roundedRect({26, 36, 204, 168}, 22);
  k.body(tank, pal::sky);
  k.p.save();
  // Water, sand and plants are drawn larger than the tank or close to its edge, and the clip trims
  // them. The sand ellipse alone is 260 wide in a tank of 204.
  k.p.clipTo(tank);
  k.p.fill(Path::rect({20, 30, 216, 180}), Brush::linear({0, 204}, {0, 36}, tint(pal::sky, 0.35f), pal::blue));
  k.p.fill(Path::ellipse({128, 32}, 130, 26), pal::butter);
  for (float x : {56.0f, 76.0f, 196.0f})
    k.line(Path::curve({x, 40}, {x - 14, 80}, {x + 14, 100}, {x - 4, 140}), pal::sage, 8);
  fish(k, {130, 124}, 34, pal::coral, false);
  fish(k, {178, 172}, 18, pal::honey, true);
  for (auto [c, r] : {std::pair{Vec2{92, 160}, 7.0f}, {Vec2{100, 184}, 5.0f}, {Vec2{88, 196}, 4.0f}})
    k.p.stroke(Path::circle(c, r), 2.5f, pal::white.withAlpha(0.9f));
  k.p.restore();
  // Stroked after the restore, since the tank's clip would cut away the outer half of the line.
  k.p.stroke(Path::roundedRect({26, 36, 204, 168}, 22), 6, pal::white.withAlpha(0.7f));
  k.gloss({56, 180}, 8, 14, 0.6f);
}

void stoneStack(Kit& k) {
  k.tile(pal::bgPeach);
  k.p.fill(Path::ellipse({128, 38}, 96, 10), tint(pal::peach, -0.1f));
  // The stones go on from the bottom up, so the shadow of each falls on the one beneath. Their
  // heights nearly meet: the first ends at 64 + 28 = 92 and the second begins at 114 - 24 = 90.
  k.body(Path::ellipse({128, 64}, 80, 28), pal::slate);
  k.body(Path::ellipse({124, 114}, 62, 24), pal::stone);
  k.body(Path::ellipse({132, 156}, 46, 20), pal::sage);
  k.body(Path::ellipse({126, 192}, 30, 16), tint(pal::stone, 0.2f));
  k.p.fill(petal({170, 208}, 34, 10, 0.6f), pal::sage);
}

void pond(Kit& k) {
  k.tile(pal::bgSky);
  for (float r : {40.0f, 70.0f, 100.0f})
    k.p.stroke(Path::ellipse({128, 104}, r * 1.1f, r * 0.45f), 4, pal::white.withAlpha(0.8f - r / 180));
  auto leaf = k.p.fillMaskOf(Path::ellipse({118, 98}, 88, 44));
  // The triangle starts at the leaf's centre and runs past its right edge at 206, so the notch is
  // open to the outside. Both masks are made under the same transform, which keeps them aligned.
  leaf.subtract(k.p.fillMaskOf(Path::polygon(std::vector<Vec2>{{118, 98}, {220, 70}, {220, 40}})));
  // The mask overload lets shadow and rims follow the notch. The rectangle is the whole ellipse's
  // extent, 118 - 88 = 30 and 98 - 44 = 54, and must be changed with it.
  k.body(leaf, {30, 54, 176, 88}, pal::sage);
  Vec2 c{120, 126};
  // The petals come in mirrored pairs whose angles add up to about kPi. The order is back to
  // front: low side petals, steeper ones, the upright one, then the front pair.
  for (float a : {0.2f, 2.94f}) k.body(petal(c, 52, 20, a), pal::blush, false);
  for (float a : {0.7f, 2.44f}) k.body(petal(c, 62, 20, a), pal::blush, false);
  k.body(petal(c, 70, 22, kPi / 2), tint(pal::blush, 0.2f), false);
  for (float a : {1.15f, 1.99f}) k.body(petal(c, 64, 18, a), tint(pal::rose, 0.15f), false);
  k.ball({120, 132}, 10, pal::butter, false);
}

void chalkboard(Kit& k) {
  k.tile(pal::bgCream);
  k.body(Path::roundedRect({22, 42, 212, 170}, 20), pal::wood);
  Color board = rgb(0x6F9C86);
  // The board goes over the wooden body and leaves a frame 14 units wide showing around it.
  k.p.fill(Path::roundedRect({36, 56, 184, 142}, 12), Brush::linear({0, 198}, {0, 56}, tint(board, 0.1f), tint(board, -0.1f)));
  Color chalk = pal::white.withAlpha(0.85f);
  k.line(Path::curve({56, 92}, {80, 180}, {120, 70}, {140, 150}), chalk, 6);
  // Stroked, not filled, so the star looks drawn by hand in chalk like the lines beside it.
  k.p.stroke(Kit::star({182, 150}, 26, 11, 5), 5, chalk);
  k.line(Path().moveTo({160, 84}).lineTo({200, 84}), chalk, 5);
  k.line(Path().moveTo({160, 102}).lineTo({188, 102}), chalk, 5);
  k.body(Path::roundedRect({70, 30, 52, 16}, 7), pal::snow);
}

void fogWindow(Kit& k) {
  k.tile(pal::bgSky);
  Rect pane{40, 40, 176, 176};
  Path glass = Path::roundedRect(pane, 14);
  k.p.save();
  // The sun, hills and fog are limited to the pane. The hills are ellipses that reach well below
  // and beside it.
  k.p.clipTo(glass);
  k.p.fill(glass, Brush::linear({0, 216}, {0, 40}, pal::blue, tint(pal::sky, 0.3f)));
  k.ball({166, 168}, 26, pal::honey, false);
  k.p.fill(Path::ellipse({90, 40}, 120, 80), tint(pal::sage, -0.1f));
  k.p.fill(Path::ellipse({210, 30}, 90, 66), tint(pal::sage, -0.2f));
  auto fog = k.p.fillMaskOf(glass);
  // A stroke 36 wide is cut out of the fog, so the scene painted before shows through as if wiped
  // by a finger. The scene therefore has to come first.
  fog.subtract(k.p.strokeMaskOf(Path::curve({62, 104}, {96, 190}, {150, 90}, {196, 176}), 36));
  k.p.fillMask(fog, rgb(0xF4F1F8, 0.86f));
  for (auto [c, r] : {std::pair{Vec2{70, 70}, 4.0f}, {Vec2{180, 80}, 5.0f}, {Vec2{120, 200}, 3.5f}, {Vec2{196, 120}, 3.0f}})
    k.p.fill(Path::circle(c, r), pal::white.withAlpha(0.9f));
  k.p.restore();
  // The outer shape minus the glass leaves a ring 10 units wide. It lies outside the pane's clip,
  // so it is painted after the restore.
  auto frame = k.p.fillMaskOf(Path::roundedRect({30, 30, 196, 196}, 22));
  frame.subtract(k.p.fillMaskOf(glass));
  k.body(frame, {30, 30, 196, 196}, pal::snow);
  // The bars come last, over fog and drops, and meet at the middle of the pane.
  k.line(Path().moveTo({128, 40}).lineTo({128, 216}), pal::snow, 10);
  k.line(Path().moveTo({40, 128}).lineTo({216, 128}), pal::snow, 10);
}

void daisy(Kit& k) {
  k.tile(pal::bgLavender);
  k.line(Path::curve({124, 120}, {118, 80}, {134, 50}, {126, 14}), pal::sage, 10);
  k.body(petal({126, 60}, 44, 14, 0.5f), pal::sage, false);
  Vec2 c{124, 140};
  for (int i = 0; i < 12; ++i) {
    // Petals stand 30 degrees apart, so number 9 points straight down. Leaving it out opens a gap
    // over the stem, and the loose petal to the lower right stands for it.
    if (i == 9) continue;
    // Only the first petal casts a shadow; shadows from the later ones would darken the petals
    // already painted.
    k.body(petal(c, 66, 14, i * kPi / 6), pal::snow, i < 1);
  }
  k.p.save();
  k.p.rotate(0.6f, {200, 64});
  k.body(petal({180, 64}, 50, 12, 0.0f), pal::snow);
  k.p.restore();
  // Painted last to cover the point where all the petals start.
  k.ball(c, 26, pal::honey, false);
}

void bamboo(Kit& k) {
  k.tile(pal::bgMint);
  k.body(Path::roundedRect({34, 204, 188, 20}, 10), pal::wood);
  // The three arrays are read by the same index: x position, height of the tube's upper end, and
  // tube length. The second tube hangs from 160 down to 160 - 128 = 32.
  const float xs[4] = {62, 104, 148, 192}, tops[4] = {170, 160, 168, 178}, lens[4] = {90, 128, 104, 74};
  for (int i = 0; i < 4; ++i) {
    float x = xs[i], top = tops[i];
    // The string starts at 206, just inside the rail, and is drawn before the rotation, so it
    // stays vertical.
    k.line(Path().moveTo({x, 206}).lineTo({x, top}), pal::slate, 3);
    k.p.save();
    // The tube turns about the point where the string ends, so it swings without coming loose.
    // Even and odd tubes lean opposite ways.
    k.p.rotate((i % 2 ? -0.08f : 0.07f), {x, top});
    k.body(Path::roundedRect({x - 14, top - lens[i], 28, lens[i]}, 10), pal::sage);
    k.p.fill(Path::rect({x - 14, top - lens[i] * 0.45f, 28, 5}), tint(pal::sage, -0.25f));
    k.p.restore();
  }
  k.motionArc({128, 60}, 100, -2.6f, -2.2f, pal::white.withAlpha(0.9f), 6);
  // Mirrors the arc above across the vertical through the centre: an angle a becomes -kPi - a, so
  // -2.6 turns into about -0.54.
  k.motionArc({128, 60}, 100, -0.94f, -0.54f, pal::white.withAlpha(0.9f), 6);
}

void pendulum(Kit& k) {
  k.tile(pal::bgButter);
  Vec2 pivot{128, 222};
  // Angles count from the x axis, so straight down is about -1.57 and the two positions lie on
  // either side of it. At -1.2 the ball is centred near (182, 82).
  for (float a : {-1.2f, -1.9f}) {
    Vec2 b = polar(pivot, 150, a);
    // The position left of the middle is a faint trace of the swing: a plain disc with no rod,
    // gloss or shadow.
    float alpha = a < -1.5f ? 0.25f : 1.0f;
    if (alpha < 1) {
      k.p.fill(Path::circle(b, 26), pal::coral.withAlpha(alpha));
      continue;
    }
    k.line(Path().moveTo(pivot).lineTo(b), pal::slate, 7);
    k.ball(b, 26, pal::coral);
  }
  // Radius 176 is the rod's 150 plus the ball's 26, so the arc touches the outer edge of the ball
  // along its swing.
  k.p.stroke(Path().arc(pivot, 176, 176, -2.1f, -1.05f), 4, pal::white.withAlpha(0.9f));
  // The beam and the pin are painted after the rod to cover its upper end.
  k.body(Path::roundedRect({88, 214, 80, 22}, 10), pal::wood);
  k.ball(pivot, 8, pal::stone, false);
}

void bounceLogo(Kit& k) {
  k.tile(pal::bgLavender);
  Path screen = Path::roundedRect({28, 44, 200, 160}, 18);
  k.body(screen, rgb(0x6E6590));
  k.p.fill(Path::roundedRect({38, 54, 180, 140}, 12), rgb(0x5A5178));
  for (int i = 0; i < 6; ++i) {
    float t = static_cast<float>(i) / 6.0f;
    // The trail climbs to the right and then falls, as after hitting the upper edge. Both formulas
    // give (130, 180) at t = 0.5, so the halves join.
    Vec2 q = t < 0.5f ? Vec2{60 + 140 * t, 80 + 200 * t} : Vec2{60 + 140 * t, 180 - 200 * (t - 0.5f)};
    // The dots grow more solid towards the logo, from 0.25 to about 0.67, and the logo is painted
    // over the last one.
    k.p.fill(Path::circle(q, 3.5f), pal::white.withAlpha(0.25f + 0.5f * t));
  }
  k.body(Path::roundedRect({146, 88, 64, 40}, 20), pal::mint, false);
  k.p.fill(Kit::star({178, 108}, 13, 6), pal::white);
}

void spiralIllusion(Kit& k) {
  k.tile(pal::bgPink);
  Vec2 c{128, 128};
  k.body(Path::circle(c, 92), pal::snow);
  std::vector<Vec2> pts;
  for (int i = 0; i <= 400; ++i) {
    float t = static_cast<float>(i) / 400.0f;
    // Five turns over a radius of 88 put the windings 17.6 apart; with a line of 10 the gaps are
    // 7.6. There are 80 points to a turn, or 4.5 degrees each, so the polyline looks smooth.
    pts.push_back(polar(c, 88 * t, t * 5 * 2 * kPi));
  }
  k.p.save();
  // The line's outer edge would reach 88 + 5 = 93, past the disc's 92. The clip at 90 keeps a thin
  // rim free.
  k.p.clipTo(Path::circle(c, 90));
  k.line(Path::polyline(pts), pal::lilac, 10);
  k.p.restore();
  k.gloss({96, 170}, 22, 12, 0.6f);
}

void kaleidoscope(Kit& k) {
  k.tile(pal::bgSky);
  Vec2 c{128, 128};
  k.body(Path::circle(c, 94), pal::lavender);
  k.p.fill(Path::circle(c, 80), tint(pal::lavender, 0.55f));
  for (int i = 0; i < 6; ++i) {
    // Six sectors of 60 degrees, the first pointing up. The teal petals and yellow dots are turned
    // by another 30 degrees, so they sit between the rose ones.
    float a = kPi / 2 + i * kPi / 3;
    k.p.fill(petal(c, 74, 18, a), pal::rose.withAlpha(0.85f));
    k.p.fill(petal(polar(c, 30, a + kPi / 6), 36, 9, a + kPi / 6), pal::teal.withAlpha(0.9f));
    // At 64 units the dot covers the tip of the teal petal, which ends at 30 + 36 = 66.
    k.p.fill(Path::circle(polar(c, 64, a + kPi / 6), 7), pal::butter);
  }
  k.p.fill(Path::circle(c, 14), pal::honey);
}

void compass(Kit& k) {
  k.tile(pal::bgMint);
  Vec2 c{128, 124};
  k.body(Path::circle(c, 94), pal::stone);
  k.p.fill(Path::circle(c, 80), Brush::radial({110, 150}, 100, pal::snow, tint(pal::cream, -0.05f)));
  for (int i = 0; i < 8; ++i) {
    float a = i * kPi / 4;
    // Even marks are the four main directions, drawn from 62 to 76 units and thicker; the odd ones
    // between them start at 70.
    float inner = i % 2 ? 70 : 62;
    k.line(Path().moveTo(polar(c, inner, a)).lineTo(polar(c, 76, a)), pal::slate.withAlpha(0.7f), i % 2 ? 3 : 5);
  }
  k.p.save();
  // Both halves of the needle are written as if upright and turned together about the centre. They
  // share the same base line there, which the hub painted afterwards hides.
  k.p.rotate(-0.35f, c);
  k.body(Path::polygon(std::vector<Vec2>{{c.x, c.y + 64}, {c.x + 14, c.y}, {c.x - 14, c.y}}), pal::coral, false);
  k.body(Path::polygon(std::vector<Vec2>{{c.x, c.y - 64}, {c.x - 14, c.y}, {c.x + 14, c.y}}), pal::slate, false);
  k.p.restore();
  k.ball(c, 9, pal::honey, false);
  k.body(Path::roundedRect({114, 212, 28, 20}, 8), pal::stone);
}

void fizzTablet(Kit& k) {
  k.tile(pal::bgAqua);
  Path glass = Kit::roundedPolygon({{84, 26}, {172, 26}, {188, 188}, {68, 188}}, 12);
  k.body(glass, pal::white.withAlpha(0.6f));
  k.p.save();
  // The liquid is a plain rectangle wider than the glass; the clip gives it the slanting sides. It
  // also trims the surface ellipse, which at 62 is wider than the glass at that height.
  k.p.clipTo(glass);
  k.p.fill(Path::rect({50, 20, 160, 130}), Brush::linear({0, 150}, {0, 20}, rgb(0xFFE2C4), rgb(0xFFC49A)));
  // Centred on y = 150, the upper edge of the liquid, so the two must move together.
  k.p.fill(Path::ellipse({128, 150}, 62, 8), rgb(0xFFEEDC));
  k.body(Path::roundedRect({100, 32, 56, 16}, 8), pal::snow, false);
  for (auto [c, r] : {std::pair{Vec2{110, 70}, 5.0f}, {Vec2{128, 92}, 6.0f}, {Vec2{146, 64}, 4.0f}, {Vec2{120, 120}, 4.5f},
                      {Vec2{142, 110}, 5.5f}, {Vec2{104, 140}, 3.5f}, {Vec2{152, 140}, 4.0f}})
    k.p.stroke(Path::circle(c, r), 2.5f, pal::white.withAlpha(0.95f));
  k.p.restore();
  k.gloss({86, 116}, 5, 36, 0.7f);
  k.p.save();
  // The pivot is almost the middle of the falling tablet, so it tilts in place. It lies above the
  // glass, which is why it is drawn after the clip is gone.
  k.p.rotate(0.4f, {170, 216});
  k.body(Path::roundedRect({140, 206, 60, 18}, 9), pal::snow);
  k.p.restore();
  for (auto [c, r] : {std::pair{Vec2{120, 170}, 3.0f}, {Vec2{136, 196}, 3.5f}, {Vec2{112, 210}, 2.5f}})
    k.p.fill(Path::circle(c, r), pal::white);
}

// Several names do not match their painters, so find an icon through this table. Changing a name
// changes the sprite's name and its cache file.
const IconEntry kCalmIcons[] = {
    {"AQUARIUM", aquarium},     {"XEPDA", stoneStack},   {"POND", pond},          {"CHALKBOARD", chalkboard},
    {"FOGWINDOW", fogWindow},   {"FLOWER", daisy},       {"BAMBOO", bamboo},      {"PENDULUM", pendulum},
    {"BOUNCELOGO", bounceLogo}, {"AOGIAC", spiralIllusion}, {"MIRROR", kaleidoscope}, {"COMPASS", compass},
    {"CSUI", fizzTablet},
};

}  // namespace

std::span<const IconEntry> calmIcons() { return kCalmIcons; }

}  // namespace calmora::icons
