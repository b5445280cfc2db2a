// Food, cooking, cutting and drink toys.
#include <cmath>
#include <numbers>
#include <vector>

#include "game/app/icons/icon_families.h"
#include "game/app/icons/icon_kit.h"

namespace calmora::icons {
namespace {

Path spiral(Vec2 c, float r, float turns) {
  std::vector<Vec2> pts;
  // The bound is inclusive so that t reaches 1 and the last of the 97 points lies at the full
  // radius.
  for (int i = 0; i <= 96; ++i) {
    float t = static_cast<float>(i) / 96.0f;
    pts.push_back(polar(c, r * t, t * turns * 2 * kPi));
  }
  return Path::polyline(pts);
}

// Kitchen knife: blade from `tip` along `dir` (unit) to the handle.
void knife(Kit& k, Vec2 tip, Vec2 dir, float length = 150) {
  Vec2 n{-dir.y, dir.x};
  Vec2 heel = tip + dir * (length * 0.62f);
  Path blade;
  blade.moveTo(tip).quadTo(heel - n * 6 - dir * 30, heel - n * 8).lineTo(heel + n * 22).quadTo(tip + n * 22 + dir * 10, tip).close();
  k.body(blade, pal::snow);
  // The blade's heel spans from -8 to +22 along n, so an offset of 7 centres the handle on it.
  Vec2 h0 = heel + dir * 4 + n * 7, h1 = tip + dir * length + n * 7;
  k.line(Path().moveTo(h0).lineTo(h1), pal::wood, 24);
  k.p.fill(Path::circle(h0 + dir * 20, 3), tint(pal::wood, -0.4f));
  // The rivets sit at fixed distances from h0. The handle measures 0.38 * length - 4, which is
  // 41.6 at length 120; below about 113 this rivet would pass the handle's end point.
  k.p.fill(Path::circle(h0 + dir * 36, 3), tint(pal::wood, -0.4f));
}

void bobaTea(Kit& k) {
  k.tile(pal::bgPink);
  k.line(Path().moveTo({138, 120}).lineTo({170, 250}), pal::rose, 20);
  Path cup = Kit::roundedPolygon({{86, 26}, {170, 26}, {192, 196}, {64, 196}}, 12);
  k.body(cup, pal::white.withAlpha(0.75f));
  k.p.save();
  // The drink is a plain rectangle wider than the cup, and this clip trims it to the slanted
  // walls.
  k.p.clipTo(cup);
  k.p.fill(Path::rect({40, 20, 180, 150}), Brush::linear({0, 170}, {0, 26}, rgb(0xF3D3B0), rgb(0xE4B58C)));
  for (int i = 0; i < 9; ++i) {
    // The first five pearls form the lower row. The other four sit 20 higher and are shifted by 8,
    // half the pitch of 16, so they nest between those below.
    Vec2 c{96 + 16.0f * (i % 5) + (i >= 5 ? 8.0f : 0.0f), 44 + (i >= 5 ? 20.0f : 0.0f)};
    k.ball(c, 10, rgb(0x6A5470), false);
  }
  k.p.restore();
  k.p.fill(Path::ellipse({128, 196}, 66, 11), tint(pal::blush, 0.4f));
  k.p.stroke(Path::ellipse({128, 196}, 64, 10), 4, pal::rose.withAlpha(0.6f));
  k.p.save();
  // The straw is drawn a second time with the same end points, clipped to y = 196 and up, so that
  // it passes over the rim there while its lower part stays behind the cup wall.
  k.p.clipTo(Path::rect({0, 196, 256, 60}));
  k.line(Path().moveTo({138, 120}).lineTo({170, 250}), pal::rose, 20);
  k.p.restore();
  k.gloss({86, 130}, 6, 40, 0.7f);
}

void sliceCake(Kit& k) {
  k.tile(pal::bgMint);
  k.body(Path::roundedRect({22, 60, 140, 96}, 40), pal::honey);
  k.p.fill(Path::rect({120, 60, 26, 96}), tint(pal::honey, -0.06f));
  // The end disc covers the roll's rounded right end, then carries the cream spiral.
  k.body(Path::circle({170, 106}, 48), tint(pal::honey, 0.25f));
  k.line(spiral({170, 106}, 38, 2.6f), pal::cream, 10);
  k.p.fill(Path::circle({170, 106}, 6), pal::rose);
  knife(k, {112, 118}, Vec2{0.62f, 0.78f});
}

void soap(Kit& k) {
  k.tile(pal::bgLavender);
  Path bar = Path::roundedRect({30, 44, 172, 110}, 30);
  k.body(bar, pal::blush);
  k.p.save();
  k.p.clipTo(bar);
  // The score lines overshoot the bar on purpose and are cut to its rounded outline by the clip.
  // Both directions use a spacing of 32, which gives square pieces.
  for (float x = 62; x < 200; x += 32) k.line(Path().moveTo({x, 40}).lineTo({x, 160}), pal::white.withAlpha(0.35f), 3);
  for (float y = 76; y < 160; y += 32) k.line(Path().moveTo({26, y}).lineTo({206, y}), pal::white.withAlpha(0.35f), 3);
  k.p.restore();
  for (auto [c, r, a] : {std::tuple{Vec2{186, 196}, 15.0f, 0.4f}, {Vec2{220, 160}, 11.0f, -0.3f}, {Vec2{150, 214}, 10.0f, 0.9f}}) {
    k.p.save();
    // Rotating about the cube's own centre tilts it without moving it.
    k.p.rotate(a, c);
    k.body(Path::roundedRect({c.x - r, c.y - r, 2 * r, 2 * r}, 5), pal::blush);
    k.p.restore();
  }
  for (auto [c, r] : {std::pair{Vec2{60, 196}, 16.0f}, {Vec2{92, 222}, 10.0f}, {Vec2{40, 168}, 8.0f}}) {
    k.p.stroke(Path::circle(c, r), 3, pal::white.withAlpha(0.9f));
    k.gloss(c + Vec2{-r * 0.35f, r * 0.35f}, r * 0.25f, r * 0.25f, 0.9f);
  }
}

void popcorn(Kit& k) {
  k.tile(pal::bgButter);
  const Vec2 puffs[] = {{72, 156}, {100, 170}, {130, 176}, {160, 170}, {186, 156}, {88, 196}, {120, 206},
                        {152, 200}, {136, 232}, {60, 176}, {196, 180}};
  // The bucket is defined here but drawn after the puffs, so its front hides the lower part of the
  // pile.
  Path bucket = Kit::roundedPolygon({{78, 22}, {178, 22}, {204, 160}, {52, 160}}, 10);
  for (Vec2 c : puffs) {
    Path puff = Path::circle(c, 19);
    puff.addCircle(c + Vec2{13, 8}, 13).addCircle(c + Vec2{-12, 9}, 12);
    k.body(puff, pal::cream);
    k.p.fill(Path::circle(c + Vec2{4, -6}, 6), pal::honey.withAlpha(0.55f));
  }
  k.body(bucket, pal::cream);
  k.p.save();
  k.p.clipTo(bucket);
  // Stripes start at x = 40, 84, 128, 172 and 216 and lean 8 to the right. They run past the
  // bucket at both ends and rely on the clip.
  for (float x = 40; x < 220; x += 44)
    k.p.fill(Kit::roundedPolygon({{x, 10}, {x + 20, 10}, {x + 28, 170}, {x + 8, 170}}, 1), pal::coral.withAlpha(0.9f));
  // Added after the stripes, which would otherwise paint over this edge light.
  k.p.rim(bucket, {k.lightDir(), 10, 6, pal::white.withAlpha(0.4f)});
  k.p.restore();
  k.body(Path::roundedRect({46, 150, 164, 18}, 9), pal::coral, false);
}

void mukbang(Kit& k) {
  k.tile(pal::bgPeach);
  for (float x : {98.0f, 138.0f})
    k.line(Path::curve({x, 196}, {x - 14, 214}, {x + 14, 226}, {x, 244}), pal::white.withAlpha(0.8f), 7);
  // Noodles lifted by the chopsticks.
  for (float dx : {-8.0f, 0.0f, 8.0f})
    k.line(Path::curve({158 + dx, 186}, {150 + dx, 160}, {168 + dx, 140}, {150 + dx, 112}), pal::butter, 6);
  k.line(Path().moveTo({138, 196}).lineTo({232, 132}), pal::wood, 9);
  k.line(Path().moveTo({140, 176}).lineTo({236, 150}), tint(pal::wood, -0.1f), 9);
  Path bowl;
  bowl.moveTo({30, 124}).cubicTo({34, 60}, {80, 40}, {128, 40}).cubicTo({176, 40}, {222, 60}, {226, 124}).close();
  k.p.fill(Path::ellipse({128, 124}, 98, 20), tint(pal::honey, -0.05f));
  for (float x = 50; x < 210; x += 22)
    k.line(Path::curve({x, 116}, {x + 8, 136}, {x + 12, 112}, {x + 20, 132}), pal::butter, 6);
  // Drawn after the opening and the wavy noodles, whose left ends start at y = 116, under the
  // bowl's edge at 124.
  k.body(bowl, pal::sky);
  k.p.fill(Path::roundedRect({100, 28, 56, 16}, 6), tint(pal::sky, -0.15f));
  k.line(Path().arc({128, 80}, 60, 22, -2.6f, -0.55f), pal::white.withAlpha(0.6f), 6);
}

void dalgona(Kit& k) {
  k.tile(pal::bgMint);
  Vec2 c{122, 122};
  k.body(Path::circle(c, 90), pal::honey);
  // Entries are distance from the centre, angle and radius.
  for (auto [d, a, r] : {std::tuple{60.0f, 0.3f, 5.0f}, {70.0f, 2.0f, 4.0f}, {40.0f, 3.6f, 6.0f}, {74.0f, 4.6f, 4.0f},
                         {66.0f, 5.6f, 5.0f}, {30.0f, 1.2f, 3.0f}})
    k.p.fill(Path::circle(polar(c, d, a), r), tint(pal::honey, 0.35f));
  // One path serves both the fill and the outline, so the pressed groove follows the star exactly.
  Path star = Kit::star(c, 50, 22, 5);
  k.p.fill(star, tint(pal::honey, 0.2f));
  k.p.stroke(star, 6, tint(pal::honey, -0.3f));
  k.line(Path().moveTo({150, 150}).lineTo({232, 236}), pal::stone, 8);
  k.p.fill(Path::circle({150, 150}, 3), pal::ink);
}

void lemonade(Kit& k) {
  k.tile(pal::bgMint);
  Path glass = Kit::roundedPolygon({{82, 24}, {174, 24}, {190, 200}, {66, 200}}, 12);
  // Drawn before the glass so that it shows through the translucent wall, with the liquid covering
  // the part below y = 176.
  k.line(Path().moveTo({140, 80}).lineTo({178, 250}), pal::rose, 14);
  k.body(glass, pal::white.withAlpha(0.6f));
  k.p.save();
  k.p.clipTo(glass);
  k.p.fill(Path::rect({50, 20, 160, 156}), Brush::linear({0, 176}, {0, 20}, rgb(0xFFF1A8), rgb(0xFFD970)));
  for (auto [c, a] : {std::pair{Vec2{104, 150}, 0.3f}, {Vec2{150, 120}, -0.4f}, {Vec2{112, 84}, 0.7f}}) {
    k.p.save();
    // This save nests inside the glass clip, so the tilted ice is still cut at the walls.
    k.p.rotate(a, c);
    k.p.fill(Path::roundedRect({c.x - 19, c.y - 19, 38, 38}, 9), pal::white.withAlpha(0.6f));
    k.p.restore();
  }
  k.p.restore();
  k.gloss({84, 120}, 5, 36, 0.7f);
  Vec2 l{180, 198};
  k.body(Path::circle(l, 40), pal::butter);
  k.p.fill(Path::circle(l, 32), rgb(0xFFF3B8));
  for (int i = 0; i < 8; ++i)
    k.line(Path().moveTo(l).lineTo(polar(l, 30, i * kPi / 4)), pal::butter, 4);
}

void cupShake(Kit& k) {
  k.tile(pal::bgSky);
  for (int i = 0; i < 5; ++i) {
    // Dividing by 5 keeps t at 0.8 or less, so the trail stops at (128, 123.2). The height peaks
    // near t = 0.42 at about 141, giving a shallow arc.
    float t = static_cast<float>(i) / 5.0f;
    Vec2 q{40 + 110 * t, 120 + 100 * t - 120 * t * t};
    k.p.fill(Path::circle(q, 4), pal::white.withAlpha(0.9f));
  }
  k.p.save();
  k.p.rotate(0.5f, {176, 86});
  Path cup = Kit::roundedPolygon({{148, 40}, {204, 40}, {222, 140}, {130, 140}}, 10);
  k.body(cup, pal::coral);
  // The opening's half width of 46 matches the cup's top edge, which runs from 130 to 222. It is
  // drawn inside the rotation so it tilts along.
  k.p.fill(Path::ellipse({176, 140}, 46, 10), tint(pal::coral, -0.35f));
  k.p.restore();
  k.ball({150, 170}, 20, pal::butter);
}

void glassWater(Kit& k) {
  k.tile(pal::bgAqua);
  Path glass = Kit::roundedPolygon({{84, 26}, {172, 26}, {188, 196}, {68, 196}}, 12);
  k.body(glass, pal::white.withAlpha(0.6f));
  k.p.save();
  k.p.clipTo(glass);
  k.p.fill(Path::rect({50, 20, 160, 130}), Brush::linear({0, 150}, {0, 20}, rgb(0xBFE3FA), rgb(0x8CC4EE)));
  // The water surface is wider than the glass at this height, 62 against a half width of about 56,
  // and the clip trims it to meet the walls.
  k.p.fill(Path::ellipse({128, 150}, 62, 8), rgb(0xD9F0FD));
  k.p.restore();
  k.gloss({86, 120}, 5, 40, 0.7f);
  for (auto [b, h] : {std::pair{Vec2{60, 206}, 26.0f}, {Vec2{200, 214}, 22.0f}, {Vec2{128, 214}, 30.0f}}) {
    k.body(Kit::drop(b, h), pal::blue, false);
  }
}

void carrot(Kit& k) {
  k.tile(pal::bgMint);
  k.body(Path::roundedRect({20, 30, 216, 70}, 24), pal::wood);
  k.p.fill(Path::circle({206, 65}, 9), tint(pal::wood, -0.25f));
  Path c;
  c.moveTo({36, 112}).cubicTo({60, 96}, {130, 92}, {150, 96}).lineTo({150, 140}).cubicTo({130, 144}, {60, 132}, {36, 112}).close();
  k.body(c, rgb(0xF7A35C));
  for (float x : {64.0f, 92.0f, 120.0f}) k.line(Path().moveTo({x, 106}).lineTo({x + 6, 112}), tint(rgb(0xF7A35C), -0.2f), 3);
  for (auto [a, len] : {std::pair{0.2f, 40.0f}, {0.6f, 46.0f}, {-0.15f, 36.0f}})
    k.line(Path().moveTo({152, 118}).lineTo(polar({152, 118}, len, a)), pal::sage, 9);
  // The cut rounds repeat the carrot's colour literal, so a change of shade must be made in all
  // three places.
  for (float x : {174.0f, 208.0f}) {
    k.body(Path::circle({x, 92}, 15), rgb(0xF7A35C), false);
    k.p.fill(Path::circle({x, 92}, 8), rgb(0xFBC58E));
  }
  knife(k, {110, 150}, Vec2{0.5f, 0.87f}, 120);
}

// Keys and function names are independent: CHATCU is drawn by carrot. The shared helpers spiral
// and knife are not entries.
const IconEntry kFoodIcons[] = {
    {"BOBATEA", bobaTea}, {"SLICE", sliceCake},     {"SOAP", soap},          {"POPCORN", popcorn},
    {"MUKBANG", mukbang}, {"DALGONA", dalgona},     {"NUOCCHANH", lemonade}, {"CUPSHAKE", cupShake},
    {"GLASSWATER", glassWater}, {"CHATCU", carrot},
};

}  // namespace

// The array has static storage, so the returned span never dangles.
std::span<const IconEntry> foodIcons() { return kFoodIcons; }

}  // namespace calmora::icons
