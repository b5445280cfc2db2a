// Destruction and physics toys.
#include <cmath>
#include <numbers>
#include <vector>

#include "game/app/icons/icon_families.h"
#include "game/app/icons/icon_kit.h"

namespace calmora::icons {
namespace {

// Paints the pictures for the toys keyed in the table at the end, one function per picture, onto
// the Kit passed in. Coordinates cover a 256-unit square with y growing upward. A picture function
// sets its tile colour first and then lays shapes back to front, so the order of calls decides
// what covers what. Where a shape is turned, save and restore bracket the rotation to keep it off
// the shapes that follow. splat, banknote and flame paint a part at a given place and set no tile,
// so they are called after it. smashIcons hands out the table.
void press(Kit& k) {
  k.tile(pal::bgSky);
  k.body(Path::roundedRect({30, 26, 196, 26}, 10), pal::slate);
  // The columns run from y 40 to 220: their feet overlap the base (26 to 52) and the beam painted
  // next (196 to 230) hides their tops. Shorten one and a gap opens.
  for (float x : {40.0f, 192.0f}) k.body(Path::roundedRect({x, 40, 24, 180}, 10), pal::stone);
  k.body(Path::roundedRect({26, 196, 204, 34}, 12), pal::slate);
  k.body(Path::roundedRect({112, 150, 32, 52}, 6), pal::stone);
  k.body(Path::roundedRect({70, 128, 116, 26}, 10), pal::coral);
  // A ball squashed flat, bulging at the sides.
  k.body(Path::ellipse({128, 76}, 64, 24), pal::butter);
  // s mirrors the marks about x = 128: 128 + s * 74 gives 54 and 202, just outside the ball's
  // edges at 64 and 192.
  for (float s : {-1.0f, 1.0f}) {
    k.line(Path().moveTo({128 + s * 74, 62}).lineTo({128 + s * 82, 58}), pal::white, 6);
    k.line(Path().moveTo({128 + s * 74, 90}).lineTo({128 + s * 82, 94}), pal::white, 6);
  }
}

void shredder(Kit& k) {
  k.tile(pal::bgMint);
  k.body(Kit::roundedPolygon({{98, 200}, {150, 210}, {142, 250}, {92, 240}}, 8), pal::butter);
  k.body(Kit::gear({90, 136}, 44, 10, 0.0f, 0.25f), pal::stone);
  // The centres are 76 apart and the radii are 44, so the gears overlap by 12. The 0.31 turn is
  // about half the 0.628 radian pitch of ten teeth, which puts a tooth of one against a gap of the
  // other.
  k.body(Kit::gear({166, 136}, 44, 10, 0.31f, 0.25f), pal::stone);
  for (Vec2 c : {Vec2{90, 136}, {166, 136}}) k.p.fill(Path::circle(c, 9), pal::ink.withAlpha(0.7f));
  k.motionArc({90, 136}, 56, 2.0f, 2.9f, pal::white.withAlpha(0.85f), 6);
  k.motionArc({166, 136}, 56, 0.25f, 1.15f, pal::white.withAlpha(0.85f), 6);
  // Each pair holds a scrap's centre and its angle in radians. The turn is about that same centre,
  // so one triangle serves for all the scraps and changes tilt without drifting.
  for (auto [c, a] : {std::pair{Vec2{110, 62}, 0.3f}, {Vec2{140, 46}, -0.5f}, {Vec2{126, 28}, 1.1f}, {Vec2{156, 72}, 0.8f},
                      {Vec2{96, 36}, -1.0f}}) {
    k.p.save();
    k.p.rotate(a, c);
    k.body(Kit::roundedPolygon({{c.x - 10, c.y - 7}, {c.x + 11, c.y - 5}, {c.x + 3, c.y + 9}}, 2), pal::butter, false);
    k.p.restore();
  }
}

void stoneBreak(Kit& k) {
  k.tile(pal::bgPeach);
  Path rock = Kit::roundedPolygon({{36, 50}, {96, 30}, {190, 36}, {226, 90}, {206, 172}, {150, 204}, {70, 190}, {30, 124}}, 26);
  k.body(rock, pal::stone);
  // The cracks are painted before the chipped hollow and the gem, so those would cover a crack
  // that was extended into them.
  k.line(Path::polyline(std::vector<Vec2>{{112, 200}, {122, 160}, {104, 140}, {118, 110}}), tint(pal::stone, -0.4f), 6);
  k.line(Path::polyline(std::vector<Vec2>{{40, 118}, {70, 110}, {84, 124}}), tint(pal::stone, -0.4f), 6);
  // The treasure showing through a chipped corner.
  k.p.fill(Path::circle({164, 100}, 38), tint(pal::stone, -0.3f));
  Path gem = Path::polygon(std::vector<Vec2>{{164, 72}, {192, 104}, {180, 122}, {148, 122}, {136, 104}});
  k.body(gem, pal::teal, false);
  // This strip shares the gem's top edge, and its lower corners (158, 108) and (170, 108) are also
  // points of the facet line below. Change the three shapes together.
  k.p.fill(Path::polygon(std::vector<Vec2>{{148, 122}, {180, 122}, {170, 108}, {158, 108}}), tint(pal::teal, 0.45f));
  k.line(Path::polyline(std::vector<Vec2>{{136, 104}, {158, 108}, {164, 72}, {170, 108}, {192, 104}}), tint(pal::teal, 0.3f), 3);
  k.sparkle({196, 134}, 12);
  // The chips lie outside the rock's outline, past its (206, 172) corner.
  for (auto [c, a] : {std::pair{Vec2{214, 212}, 0.4f}, {Vec2{190, 232}, -0.6f}, {Vec2{230, 186}, 1.2f}}) {
    k.p.save();
    k.p.rotate(a, c);
    k.body(Kit::roundedPolygon({{c.x - 10, c.y - 8}, {c.x + 10, c.y - 6}, {c.x + 2, c.y + 9}}, 3), pal::stone, false);
    k.p.restore();
  }
}

void sandbag(Kit& k) {
  k.tile(pal::bgLavender);
  k.line(Path().moveTo({104, 256}).lineTo({104, 214}), pal::slate, 8);
  k.p.save();
  // The pivot is the lower end of the rope, so the bag tilts without coming off it.
  k.p.rotate(0.12f, {104, 214});
  k.body(Path::roundedRect({64, 40, 80, 180}, 36), pal::coral);
  // Both bands are painted inside the bag's rotation and at its full width of 80, so they stay
  // level with the bag and not with the tile.
  k.p.fill(Path::rect({64, 176, 80, 12}), tint(pal::coral, -0.2f));
  k.p.fill(Path::rect({64, 72, 80, 12}), tint(pal::coral, -0.2f));
  k.p.restore();
  // A glove coming in from the right.
  Path glove = Path::ellipse({186, 124}, 40, 34);
  // The cuff joins the fist's path, so body receives one shape. It starts at x 200, inside the
  // fist's right edge at 226, and runs to the edge of the picture at 256.
  glove.addRoundedRect({200, 98, 56, 50}, 14);
  k.body(glove, pal::sky);
  k.p.fill(Path::ellipse({170, 104}, 16, 10), tint(pal::sky, 0.3f));
  // Angles near pi point left, so the marks fan out from the glove over the bag. At 3.1 the mark
  // runs from about x 124 to x 110.
  for (float a : {2.5f, 3.1f, 3.7f}) k.line(Path().moveTo(polar({140, 124}, 16, a)).lineTo(polar({140, 124}, 30, a)), pal::white, 6);
}

void doll3d(Kit& k) {
  k.tile(pal::bgPink);
  k.motionArc({128, 118}, 92, -2.6f, -0.6f, pal::white.withAlpha(0.9f), 7);
  // The arrowhead sits on the end of the arc: at -0.6 radians a radius of 92 around (128, 118)
  // reaches about (204, 66).
  k.p.fill(Path::polygon(std::vector<Vec2>{{202, 56}, {218, 78}, {190, 82}}), pal::white.withAlpha(0.9f));
  k.body(Kit::roundedPolygon({{128, 132}, {178, 36}, {78, 36}}, 16), pal::lavender);
  Path hair = Path::circle({128, 160}, 52);
  hair.addCircle({80, 196}, 20).addCircle({176, 196}, 20);
  k.body(hair, pal::honey);
  k.body(Path::ellipse({128, 150}, 40, 38), rgb(0xFFE2CC), false);
  // The fringe comes after the face because it has to cover the forehead: the face reaches up to y
  // 188 and the fringe starts at 170.
  k.p.fill(Path::ellipse({128, 186}, 44, 16), pal::honey);
  for (float s : {-1.0f, 1.0f}) {
    k.p.fill(Path::circle({128 + s * 16, 150}, 5), pal::ink);
    k.p.fill(Path::circle({128 + s * 26, 134}, 7), pal::blush.withAlpha(0.8f));
  }
  // Negative angles trace the lower half of the ellipse, which makes the mouth a smile with its
  // lowest point at y 128.
  k.line(Path().arc({128, 134}, 9, 6, -2.6f, -0.5f), pal::ink, 3);
}

void ragDoll(Kit& k) {
  k.tile(pal::bgSky);
  // The strings drop from the top edge to the hands. These two points repeat the outer ends of the
  // arms below, so a moved hand has to be changed in both places.
  for (Vec2 h : {Vec2{58, 166}, {198, 178}}) k.line(Path().moveTo({h.x, 256}).lineTo(h), pal::slate, 3);
  Color cloth = pal::peach;
  // The limbs are painted before the torso, which covers their inner ends; those ends lie within
  // its box, x 98 to 158 and y 60 to 146.
  k.line(Path().moveTo({106, 136}).lineTo({58, 166}), cloth, 20);
  k.line(Path().moveTo({150, 136}).lineTo({198, 178}), cloth, 20);
  k.line(Path().moveTo({112, 70}).lineTo({96, 26}), cloth, 22);
  k.line(Path().moveTo({144, 70}).lineTo({166, 28}), cloth, 22);
  k.body(Path::roundedRect({98, 60, 60, 86}, 22), pal::teal);
  k.body(Path::circle({128, 180}, 38), cloth);
  k.p.fill(Path::ellipse({128, 214}, 38, 12), pal::coral);
  for (float s : {-1.0f, 1.0f}) {
    Vec2 e{128 + s * 14, 184};
    k.line(Path().moveTo(e - Vec2{5, 5}).lineTo(e + Vec2{5, 5}), pal::ink, 4);
    // Flipping the sign of y gives the other diagonal of the cross. For the left eye at (114, 184)
    // it runs from (109, 189) to (119, 179).
    k.line(Path().moveTo(e - Vec2{5, -5}).lineTo(e + Vec2{5, -5}), pal::ink, 4);
  }
  k.line(Path().arc({128, 168}, 10, 6, -2.6f, -0.5f), pal::ink, 3);
  for (float y = 72; y < 140; y += 14) k.line(Path().moveTo({124, y}).lineTo({132, y + 4}), pal::white, 3);
}

void racket(Kit& k) {
  k.tile(pal::bgButter);
  k.p.save();
  k.p.rotate(-0.5f, {118, 140});
  k.body(Path::roundedRect({108, 14, 22, 76}, 10), pal::slate);
  Path head = Path::ellipse({119, 156}, 62, 70);
  // The inner ellipse is added in the opposite direction so that it cuts a hole, leaving a rim 12
  // wide (62 - 50 and 70 - 58).
  head.reversed(true).addEllipse({119, 156}, 50, 58).reversed(false);
  k.p.save();
  // The clip is 2 units larger than the hole on each axis, so the string ends run under the rim
  // painted afterwards and no gap shows.
  k.p.clipTo(Path::ellipse({119, 156}, 52, 60));
  for (float x = 69; x < 170; x += 14) k.line(Path().moveTo({x, 90}).lineTo({x, 222}), pal::slate.withAlpha(0.5f), 2.5f);
  for (float y = 96; y < 220; y += 14) k.line(Path().moveTo({60, y}).lineTo({180, y}), pal::slate.withAlpha(0.5f), 2.5f);
  // This drops the clip but keeps the outer rotation, which the rim still needs.
  k.p.restore();
  k.body(head, pal::lilac);
  k.p.restore();
  Path zap = Path::polygon(std::vector<Vec2>{{190, 222}, {168, 186}, {184, 184}, {170, 150}, {204, 194}, {188, 196}});
  k.body(zap, pal::honey, false);
  // The mosquito.
  k.p.fill(Path::ellipse({206, 122}, 16, 8), tint(pal::sky, 0.3f));
  k.p.fill(Path::ellipse({198, 132}, 12, 6), tint(pal::sky, 0.3f));
  k.line(Path().moveTo({186, 112}).lineTo({222, 112}), pal::ink, 7);
  k.p.fill(Path::circle({186, 112}, 6), pal::ink);
}

void stoneSkip(Kit& k) {
  k.tile(pal::bgSky);
  Path water;
  water.moveTo({0, 108}).cubicTo({60, 120}, {100, 96}, {150, 108}).cubicTo({190, 118}, {220, 100}, {256, 108}).lineTo({256, 0}).lineTo({0, 0}).close();
  k.flat(water, pal::blue);
  for (auto [c, r] : {std::pair{Vec2{70, 84}, 22.0f}, {Vec2{132, 70}, 18.0f}}) {
    k.p.stroke(Path::ellipse(c, r, r * 0.3f), 4, pal::white.withAlpha(0.85f));
    k.p.stroke(Path::ellipse(c, r * 1.7f, r * 0.5f), 3, pal::white.withAlpha(0.45f));
  }
  // The trail touches down at x 70 and x 132, the same x as the two ripple centres above; move
  // them together.
  k.line(Path().moveTo({26, 150}).quadTo({48, 190}, {70, 92}).quadTo({100, 150}, {132, 76}), pal::white.withAlpha(0.7f), 4);
  k.body(Path::ellipse({162, 124}, 26, 11), pal::slate);
  k.body(Kit::roundedPolygon({{196, 60}, {232, 60}, {226, 130}, {202, 130}}, 8), pal::coral);
  k.p.fill(Path::rect({198, 86, 32, 14}), pal::white);
  k.line(Path().moveTo({214, 130}).lineTo({214, 150}), pal::ink, 4);
}

void splat(Kit& k, Vec2 c, float r, Color col, float seed) {
  Path s = Path::circle(c, r);
  for (int i = 0; i < 7; ++i) {
    float a = seed + static_cast<float>(i) * 0.9f;
    float d = r * (0.9f + 0.25f * std::sin(seed * 3 + static_cast<float>(i)));
    s.addCircle(polar(c, d, a), r * (0.28f + 0.12f * std::cos(static_cast<float>(i) * 2.1f)));
  }
  k.body(s, col, false);
  // Steps of 2.1 radians are about a third of a turn, which spreads the drops evenly. For r = 38
  // they lie 64.6 out with a radius of 5.3.
  for (int i = 0; i < 3; ++i) k.p.fill(Path::circle(polar(c, r * 1.7f, seed + 2.1f * static_cast<float>(i)), r * 0.14f), col);
}

void paintThrow(Kit& k) {
  k.tile(pal::bgCream);
  splat(k, {86, 164}, 38, pal::rose, 0.3f);
  splat(k, {172, 100}, 30, pal::teal, 1.2f);
  splat(k, {84, 70}, 22, pal::honey, 2.4f);
  // The streak ends at (196, 186), inside the ball of radius 18 painted next, so its blunt end is
  // hidden.
  k.line(Path().moveTo({232, 200}).lineTo({196, 186}), pal::lavender.withAlpha(0.6f), 14);
  k.ball({184, 180}, 18, pal::lavender);
}

// c is the middle of the note: its parts are measured from c and the turn is about c, so the angle
// never shifts its place.
void banknote(Kit& k, Vec2 c, float angle) {
  k.p.save();
  k.p.rotate(angle, c);
  k.body(Path::roundedRect({c.x - 34, c.y - 18, 68, 36}, 5), pal::mint);
  k.p.stroke(Path::roundedRect({c.x - 28, c.y - 12, 56, 24}, 3), 2.5f, tint(pal::sage, -0.2f));
  k.p.fill(Path::circle(c, 8), tint(pal::sage, -0.1f));
  k.p.restore();
}

void moneyGun(Kit& k) {
  k.tile(pal::bgLavender);
  banknote(k, {186, 206}, 0.5f);
  banknote(k, {150, 226}, -0.3f);
  banknote(k, {210, 160}, 1.1f);
  Path gun = Kit::roundedPolygon({{34, 150}, {170, 150}, {170, 110}, {118, 110}, {110, 48}, {74, 48}, {78, 110}, {34, 110}}, 12);
  k.body(gun, pal::rose);
  k.p.fill(Path::roundedRect({88, 142, 70, 10}, 5), tint(pal::rose, -0.35f));
  k.p.stroke(Path().arc({112, 104}, 16, 18, -2.8f, -0.4f), 6, tint(pal::rose, -0.2f));
}

void rocket(Kit& k) {
  k.tile(pal::bgLavender);
  Vec2 burst{76, 188};
  for (int i = 0; i < 10; ++i) {
    float a = static_cast<float>(i) * kPi / 5;
    // Even rays are rose with a honey dot and odd ones the reverse, so a ray and its dot always
    // differ in colour.
    k.line(Path().moveTo(polar(burst, 18, a)).lineTo(polar(burst, 40, a)), i % 2 ? pal::honey : pal::rose, 6);
    k.p.fill(Path::circle(polar(burst, 50, a), 4), i % 2 ? pal::rose : pal::honey);
  }
  // The dots shrink as they step down and left, from radius 5 at (84, 56) to radius 2 at (48, 20).
  // A fifth would have radius 1 and a sixth none.
  for (int i = 0; i < 4; ++i) k.p.fill(Path::circle({84.0f - 12 * i, 56.0f - 12 * i}, 5.0f - i), pal::honey);
  k.p.save();
  k.p.rotate(-0.75f, {142, 130});
  Path fins = Kit::roundedPolygon({{110, 60}, {174, 60}, {164, 100}, {120, 100}}, 6);
  k.body(fins, pal::teal);
  k.body(Path::roundedRect({122, 70, 40, 110}, 18), pal::snow);
  k.body(Kit::roundedPolygon({{122, 168}, {162, 168}, {142, 214}}, 8), pal::coral, false);
  k.p.fill(Path::circle({142, 136}, 12), pal::sky);
  // The transform maps y to 98 - y and leaves x alone, so the drop is turned upside down and its
  // anchor moves from y 34 to 64, at the tail.
  k.body(Kit::drop({142, 34}, 36).transformed(eng::paint::Affine2{1, 0, 0, -1, 0, 98}), pal::honey, false);
  k.p.restore();
}

// b is the foot and h the height, with the tip at b.y + h; w is the half width, 71.4 for h = 170.
// The control points differ from left to right, so the flame leans instead of being symmetrical.
void flame(Kit& k, Vec2 b, float h, Color col) {
  float w = h * 0.42f;
  Path f;
  f.moveTo({b.x, b.y + h})
      .cubicTo({b.x - w * 0.2f, b.y + h * 0.7f}, {b.x - w * 1.15f, b.y + h * 0.45f}, {b.x - w, b.y + h * 0.2f})
      .cubicTo({b.x - w * 0.9f, b.y - h * 0.05f}, {b.x + w * 0.9f, b.y - h * 0.05f}, {b.x + w, b.y + h * 0.2f})
      .cubicTo({b.x + w * 1.1f, b.y + h * 0.5f}, {b.x + w * 0.3f, b.y + h * 0.6f}, {b.x, b.y + h})
      .close();
  k.body(f, col, false);
}

void fireFight(Kit& k) {
  k.tile(pal::bgPeach);
  // The largest flame goes first. The feet rise by 4 while the tips fall, at y 206, 160 and 114,
  // so a rim of each outer colour stays visible.
  flame(k, {150, 36}, 170, pal::coral);
  flame(k, {152, 40}, 120, pal::honey);
  flame(k, {154, 44}, 70, pal::butter);
  k.body(Path::roundedRect({12, 178, 56, 26}, 10), pal::stone);
  for (auto [b, h] : {std::pair{Vec2{88, 170}, 24.0f}, {Vec2{108, 188}, 20.0f}, {Vec2{96, 140}, 18.0f}, {Vec2{124, 158}, 22.0f}}) {
    k.p.save();
    k.p.rotate(-1.9f, b);
    k.body(Kit::drop(b, h), pal::blue, false);
    k.p.restore();
  }
}

// Keys and function names need not match, as with XEBUPBE and ragDoll. A new picture is reachable
// through smashIcons only once it has a row here.
const IconEntry kSmashIcons[] = {
    {"MAYEP", press},      {"NGHIENMAY", shredder}, {"STONE", stoneBreak},    {"DAMBOC", sandbag},
    {"BUPBE", doll3d},     {"XEBUPBE", ragDoll},    {"RACKET", racket},       {"ROCKTHROW", stoneSkip},
    {"PAINT", paintThrow}, {"BANTIEN", moneyGun},   {"ROCKET", rocket},       {"FIRE", fireFight},
};

}  // namespace

// The span views an array that lives as long as the program, so callers may keep it.
std::span<const IconEntry> smashIcons() { return kSmashIcons; }

}  // namespace calmora::icons
