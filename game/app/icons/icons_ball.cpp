// Throwing and ball games.
#include <cmath>
#include <numbers>
#include <vector>

#include "game/app/icons/icon_families.h"
#include "game/app/icons/icon_kit.h"

namespace calmora::icons {
namespace {

// Runs along the outer arc from a0 to a1 and back along the inner one, giving a closed slice of a
// ring.
Path wedge(Vec2 c, float r0, float r1, float a0, float a1) {
  Path p;
  p.arc(c, r1, r1, a0, a1).arc(c, r0, r0, a1, a0, true).close();
  return p;
}

void darts(Kit& k) {
  k.tile(pal::bgPeach);
  Vec2 c{118, 122};
  k.body(Path::circle(c, 96), pal::ink.withAlpha(0.85f));
  for (int i = 0; i < 20; ++i) {
    // Twenty sectors of 18 degrees, turned back by half a sector so that one is centred on each
    // axis: number 5 runs from 81 to 99 degrees, around straight up.
    float a0 = i * kPi / 10 - kPi / 20, a1 = a0 + kPi / 10;
    bool even = i % 2 == 0;
    k.p.fill(wedge(c, 10, 80, a0, a1), even ? pal::cream : tint(pal::slate, -0.1f));
    // The two coloured bands are painted over the sector just filled, so they must come after it.
    // Their colours alternate in step with the sectors.
    k.p.fill(wedge(c, 72, 80, a0, a1), even ? pal::rose : pal::teal);
    k.p.fill(wedge(c, 44, 51, a0, a1), even ? pal::rose : pal::teal);
  }
  // Radius 12 covers the hole of radius 10 that the wedges leave in the middle.
  k.p.fill(Path::circle(c, 12), pal::teal);
  k.p.fill(Path::circle(c, 6), pal::rose);
  // A dart stuck near the middle.
  Vec2 tip{134, 138}, d = Vec2{0.72f, 0.69f};
  k.line(Path().moveTo(tip).lineTo(tip + d * 60), pal::stone, 7);
  // A unit square stretched to 14 by 34. The -7 centres it across the shaft 46 units from the tip;
  // it stays upright and does not turn with `d`.
  k.body(Path::roundedRect({0, 0, 1, 1}, 0).transformed({14, 0, 0, 34, tip.x + d.x * 46 - 7, tip.y + d.y * 40}), pal::lilac,
         false);
  Vec2 tail = tip + d * 96;
  // `n` is `d` turned a quarter, so the two flights mirror each other across the shaft. They share
  // the edge from 60 to 96 units along it, and the second is darker to read as the far side.
  Vec2 n{-d.y, d.x};
  k.body(Path::polygon(std::vector<Vec2>{tip + d * 60, tail + n * 24, tail}), pal::butter, false);
  k.body(Path::polygon(std::vector<Vec2>{tip + d * 60, tail - n * 24, tail}), tint(pal::butter, -0.1f), false);
}

void billiard(Kit& k) {
  k.tile(pal::bgMint);
  k.line(Path().moveTo({10, 40}).lineTo({84, 92}), pal::wood, 14);
  k.line(Path().moveTo({84, 92}).lineTo({92, 98}), pal::sky, 14);
  // The cue ends about 25 units from this ball's centre, inside its radius of 30, so the ball has
  // to be painted after the cue to hide the end.
  k.ball({114, 110}, 30, pal::snow);
  // A striped ball: white with a coloured band.
  Vec2 s{176, 98};
  k.ball(s, 32, pal::snow);
  // The band is 80 wide on a ball 64 across, so it is clipped to the ball. The restore drops that
  // clip and leaves the tile's clip in force.
  k.p.save();
  k.p.clipTo(Path::circle(s, 32));
  k.p.fill(Path::rect({s.x - 40, s.y - 14, 80, 28}), pal::honey);
  k.p.restore();
  k.p.fill(Path::circle(s, 11), pal::snow);
  // The band and the spot cover the highlight that ball() painted, so it is added again on top.
  k.gloss({s.x - 12, s.y + 14}, 9, 6, 0.8f);
  Vec2 b{150, 164};
  k.ball(b, 32, pal::coral);
  k.p.fill(Path::circle(b + Vec2{4, -2}, 11), pal::snow);
}

void hoop(Kit& k) {
  k.tile(pal::bgSky);
  k.body(Path::roundedRect({50, 120, 156, 112}, 16), pal::snow);
  k.p.stroke(Path::roundedRect({96, 136, 64, 50}, 6), 6, pal::coral);
  Path net;
  for (int i = 0; i <= 6; ++i) {
    // Seven strings spaced 14.7 at the rim and 9.3 at the bottom, which narrows the net from about
    // 88 to 56 units.
    float x0 = 84 + i * 14.7f, x1 = 100 + i * 9.3f;
    net.moveTo({x0, 128}).lineTo({x1, 76});
  }
  for (float y : {110.0f, 92.0f}) {
    // Half the net's width at height y, shrinking with the strings: about 38 at y = 110 and 32 at
    // y = 92.
    float w = 44 - (128 - y) * 0.32f;
    net.moveTo({128 - w, y}).lineTo({128 + w, y});
  }
  k.line(net, pal::white, 4);
  // Stroked after the net so that the rim covers the upper ends of the strings.
  k.p.stroke(Path::ellipse({128, 128}, 46, 9), 7, pal::coral);
  Vec2 c{184, 66};
  k.ball(c, 34, rgb(0xF4A261));
  Path seams;
  seams.moveTo({c.x - 34, c.y}).lineTo({c.x + 34, c.y});
  seams.moveTo({c.x, c.y - 34}).lineTo({c.x, c.y + 34});
  // Side seams are arcs of ellipses centred 44 units outside the ball's middle. With a radius of
  // 26 they come within 18 units of it, and the clip below trims what leaves the ball.
  seams.arc({c.x - 44, c.y}, 26, 30, -0.95f, 0.95f);
  seams.arc({c.x + 44, c.y}, 26, 30, kPi - 0.95f, kPi + 0.95f);
  k.p.save();
  k.p.clipTo(Path::circle(c, 34));
  k.line(seams, tint(rgb(0xF4A261), -0.4f), 3.5f);
  k.p.restore();
}

void goal(Kit& k) {
  k.tile(pal::bgMint);
  k.p.fill(Path::rect({0, 0, 256, 70}), tint(pal::sage, 0.1f));
  Path net;
  // The steps of 19.5 land exactly on 206, giving nine upright strings with equal margins of 10 to
  // the posts.
  for (float x = 50; x <= 206; x += 19.5f) net.moveTo({x, 70}).lineTo({x, 196});
  for (float y = 84; y <= 196; y += 18) net.moveTo({40, y}).lineTo({216, y});
  k.line(net, pal::white.withAlpha(0.75f), 3);
  // The posts and bar go on after the net and cover the ends of its horizontal strings at x = 40
  // and 216.
  k.line(Path().moveTo({40, 66}).lineTo({40, 200}).lineTo({216, 200}).lineTo({216, 66}), pal::snow, 11);
  Vec2 c{128, 70};
  k.ball(c, 36, pal::snow);
  // The corners are a fifth of a turn apart, about 1.2566 radians, with the first pointing up.
  k.p.fill(Path::polygon(std::vector<Vec2>{polar(c, 12, kPi / 2), polar(c, 12, kPi / 2 + 1.2566f), polar(c, 12, kPi / 2 + 2.513f),
                                           polar(c, 12, kPi / 2 + 3.77f), polar(c, 12, kPi / 2 + 5.026f)}),
           pal::slate);
  k.p.save();
  k.p.clipTo(Path::circle(c, 36));
  for (int i = 0; i < 5; ++i) {
    // The extra kPi / 5 puts the patches between the pentagon's corners. They reach 32 + 9 = 41
    // units out on a ball of radius 36, so the clip cuts them at its edge.
    Vec2 q = polar(c, 32, kPi / 2 + kPi / 5 + i * 1.2566f);
    k.p.fill(Path::circle(q, 9), pal::slate);
  }
  k.p.restore();
  k.gloss({c.x - 14, c.y + 16}, 10, 6, 0.8f);
}

void canToss(Kit& k) {
  k.tile(pal::bgCream);
  for (float y : {196.0f, 176.0f, 216.0f})
    k.line(Path::curve({20, y}, {50, y + 8}, {70, y - 8}, {96, y}), pal::sky, 5);
  for (int i = 0; i < 5; ++i) {
    float t = static_cast<float>(i) / 5.0f;
    // The dots follow a throw that rises and flattens, from (56, 110) to about (128, 137). The
    // bin's rim, painted later, covers the last one.
    k.p.fill(Path::circle({56 + 90 * t, 110 + 90 * t - 70 * t * t}, 4), pal::slate.withAlpha(0.5f));
  }
  Path bin = Kit::roundedPolygon({{138, 24}, {214, 24}, {226, 140}, {126, 140}}, 10);
  k.body(bin, pal::teal);
  // The ribs lean with the bin's sides: the middle one at 176 is upright, and the one at 152 ends
  // about 3 units further left at the top.
  for (float x : {152.0f, 176.0f, 200.0f})
    k.line(Path().moveTo({x, 34}).lineTo({x + (x - 176) * 0.12f, 128}), tint(pal::teal, -0.18f), 5);
  k.body(Path::roundedRect({118, 134, 116, 16}, 8), tint(pal::teal, 0.1f));
  Vec2 b{158, 196};
  Path paper = Kit::roundedPolygon({{b.x - 30, b.y - 14}, {b.x - 8, b.y - 32}, {b.x + 24, b.y - 24}, {b.x + 32, b.y + 6},
                                    {b.x + 10, b.y + 30}, {b.x - 24, b.y + 24}},
                                   12);
  k.body(paper, pal::snow);
  // Creases of the crumpled sheet.
  Color crease = tint(pal::stone, 0.2f);
  k.line(Path::polyline(std::vector<Vec2>{{b.x - 22, b.y + 6}, {b.x - 6, b.y - 2}, {b.x + 4, b.y + 14}, {b.x + 18, b.y + 10}}), crease, 3);
  k.line(Path::polyline(std::vector<Vec2>{{b.x - 6, b.y - 2}, {b.x + 2, b.y - 20}}), crease, 3);
  k.line(Path::polyline(std::vector<Vec2>{{b.x + 4, b.y + 14}, {b.x - 6, b.y + 24}}), crease, 3);
  k.line(Path::polyline(std::vector<Vec2>{{b.x + 12, b.y - 8}, {b.x + 24, b.y - 12}}), crease, 3);
}

// `base` is the middle of the bottom edge. The bottom is 0.72 of the mouth's width, so w = 70
// gives about 50 below and 70 above.
Path plasticCup(Vec2 base, float w, float h) {
  return Kit::roundedPolygon({{base.x - w * 0.36f, base.y}, {base.x + w * 0.36f, base.y}, {base.x + w * 0.5f, base.y + h},
                              {base.x - w * 0.5f, base.y + h}},
                             8);
}

void flipCup(Kit& k) {
  k.tile(pal::bgPink);
  k.p.fill(Path::roundedRect({20, 30, 216, 14}, 7), tint(pal::wood, 0.2f));
  k.motionArc({128, 140}, 84, 0.4f, 2.4f, pal::white.withAlpha(0.9f), 7);
  k.p.fill(Path::polygon(std::vector<Vec2>{{58, 176}, {44, 200}, {76, 196}}), pal::white.withAlpha(0.9f));
  k.p.save();
  // Only the outline turns with the cup; body() converts light and shadow back to design space, so
  // they still match the upright cup.
  k.p.rotate(2.4f, {140, 150});
  k.body(plasticCup({140, 116}, 70, 84), pal::teal);
  k.p.restore();
  k.p.save();
  // Half a turn about the cup's middle height, 40 + 68 / 2 = 74, puts the mouth at the bottom
  // without moving the cup's span.
  k.p.rotate(kPi, {70, 74});
  k.body(plasticCup({70, 40}, 56, 68), pal::coral);
  k.p.restore();
}

void bottleFlip(Kit& k) {
  k.tile(pal::bgSky);
  k.p.fill(Path::roundedRect({20, 30, 216, 14}, 7), tint(pal::wood, 0.2f));
  k.motionArc({128, 136}, 90, 2.2f, 4.3f, pal::white.withAlpha(0.9f), 7);
  k.p.save();
  k.p.rotate(-0.6f, {128, 130});
  Path bottle;
  bottle.moveTo({98, 60}).lineTo({158, 60}).lineTo({158, 150}).cubicTo({158, 176}, {140, 178}, {140, 196})
      .lineTo({116, 196}).cubicTo({116, 178}, {98, 176}, {98, 150}).close();
  k.body(bottle, pal::white.withAlpha(0.7f));
  // A nested save, so that its restore drops the bottle's clip but keeps the rotation for the cap
  // and the highlight.
  k.p.save();
  k.p.clipTo(bottle);
  // Starts below the bottle and is wider than it; the clip shapes the water to the walls, and the
  // level tilts with the bottle.
  k.p.fill(Path::rect({90, 50, 80, 46}), Brush::linear({0, 96}, {0, 50}, tint(pal::blue, 0.3f), pal::blue));
  k.p.restore();
  k.body(Path::roundedRect({112, 192, 32, 22}, 6), pal::coral);
  k.gloss({110, 130}, 5, 24, 0.7f);
  k.p.restore();
}

void bounceBalls(Kit& k) {
  k.tile(pal::bgLavender);
  k.p.stroke(Path::roundedRect({30, 30, 196, 196}, 26), 8, pal::white.withAlpha(0.9f));
  const std::pair<Vec2, Color> balls[] = {{{78, 68}, pal::coral}, {{134, 62}, pal::teal}, {{184, 74}, pal::honey},
                                          {{104, 118}, pal::sky}, {{164, 168}, pal::rose}};
  for (auto [c, col] : balls) k.ball(c, 26, col);
  // Follows the last ball in the list, 14 units outside its edge on the upper left, so its centre
  // must change together with that ball's.
  k.motionArc({164, 168}, 40, 2.0f, 2.8f, pal::white, 6);
}

// The names are the lookup keys for findIcon, the sprite names and part of the cache file names.
// The table must stay static, because background jobs hold pointers to the entries or to the name
// text.
const IconEntry kBallIcons[] = {
    {"DARTS", darts},     {"BILLIARD", billiard}, {"BALLSHOOT", hoop},         {"GOALSHOOT", goal},
    {"CANTOSS", canToss}, {"FLIPCUP", flipCup},   {"BOTTLEFLIP", bottleFlip}, {"BOUNCEBALLS", bounceBalls},
};

}  // namespace

std::span<const IconEntry> ballIcons() { return kBallIcons; }

}  // namespace calmora::icons
