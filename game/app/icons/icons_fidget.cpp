// Pop, squeeze and fidget toys.
#include <cmath>
#include <numbers>

#include "game/app/icons/icon_families.h"
#include "game/app/icons/icon_kit.h"

namespace calmora::icons {
namespace {

// A silicone dome; popped ones are dimpled, lit from the other side.
void popBubble(Kit& k, Vec2 c, float r, Color col, bool popped) {
  Path d = Path::circle(c, r);
  if (!popped) {
    k.body(d, col, false);
    // The highlight's offset and size are fractions of r, so it stays up and to the left on a dome
    // of whatever size.
    k.gloss({c.x - r * 0.35f, c.y + r * 0.4f}, r * 0.32f, r * 0.2f, 0.8f);
    return;
  }
  k.p.fill(d, tint(col, -0.14f));
  // Two rims from opposite directions make the dent: a dark one on the side facing the light and a
  // pale one across from it.
  k.p.rim(d, {k.lightDir(), r * 0.45f, r * 0.3f, tint(col, -0.45f).withAlpha(0.45f)});
  k.p.rim(d, {-k.lightDir(), r * 0.3f, r * 0.2f, pal::white.withAlpha(0.55f)});
}

void popit(Kit& k) {
  k.tile(pal::bgButter);
  k.body(Path::roundedRect({34, 34, 188, 188}, 46), pal::lavender);
  const Color rows[3] = {pal::rose, pal::honey, pal::teal};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Vec2 c{70 + 58.0f * i, 186 - 58.0f * j};
      // Row 0 is the top one, at y = 186. The popped domes run along the diagonal from top right
      // to bottom left, one in each row and column, so each colour appears in both states.
      popBubble(k, c, 23, rows[j], (i == 2 && j == 0) || (i == 0 && j == 2) || (i == 1 && j == 1));
    }
}

void fidgetCube(Kit& k) {
  k.tile(pal::bgSky);
  // Seven corners shared by the three faces. The face matrices further down repeat these positions
  // as plain numbers, so moving a corner means updating them too.
  Vec2 top{128, 226}, right{206, 182}, mid{128, 138}, left{50, 182}, lowL{50, 86}, low{128, 40}, lowR{206, 86};
  // One shadow is cast from the outer hexagon before the faces are drawn over it, so the cube
  // throws a single shadow instead of one for each face.
  k.p.dropShadow(Path::polygon(std::initializer_list<Vec2>{top, right, lowR, low, lowL, left}),
                 {{6, -8}, 6, rgb(0x3E3558, 0.25f)});
  k.flat(Kit::roundedPolygon({left, mid, low, lowL}, 10), pal::blue);
  k.flat(Kit::roundedPolygon({mid, right, lowR, low}, 10), pal::lavender);
  k.flat(Kit::roundedPolygon({top, right, mid, left}, 10), tint(pal::sky, 0.25f));
  // Left face: four push buttons.
  k.p.save();
  // Maps a unit square onto the left face, so the buttons can be placed in 0 to 1 coordinates and
  // circles come out skewed with the face. (0, 0) lands on lowL, (0, 1) on left, and (1, 1) on (50
  // + 78, 86 - 44 + 96) = (128, 138), which is mid.
  k.p.concat({78, -44, 0, 96, 50, 86});
  for (Vec2 b : {Vec2{0.3f, 0.3f}, {0.72f, 0.3f}, {0.3f, 0.7f}, {0.72f, 0.7f}}) {
    k.p.fill(Path::circle({b.x + 0.02f, b.y - 0.05f}, 0.15f), tint(pal::blue, -0.3f));
    k.p.fill(Path::circle(b, 0.15f), Brush::linear({b.x - 0.1f, b.y + 0.1f}, {b.x + 0.1f, b.y - 0.1f},
                                                    tint(pal::coral, 0.3f), pal::coral));
  }
  k.p.restore();
  // Right face: a toggle switch and a rolling ball.
  k.p.save();
  // The unit square now starts at low, with x running toward lowR and y toward mid. concat()
  // builds on the current transform, so the restore before it is needed to clear the left face's
  // matrix.
  k.p.concat({78, 44, 0, 96, 128, 40});
  k.p.fill(Path::roundedRect({0.2f, 0.58f, 0.6f, 0.24f}, 0.12f), tint(pal::lilac, -0.25f));
  k.p.fill(Path::circle({0.66f, 0.7f}, 0.11f), pal::snow);
  k.p.fill(Path::circle({0.5f, 0.28f}, 0.17f), tint(pal::lilac, -0.3f));
  k.p.fill(Path::circle({0.49f, 0.3f}, 0.13f), pal::butter);
  k.p.restore();
  // Top face: a dial.
  k.p.save();
  // Here the origin is mid, x runs to right and y to left, so (1, 1) reaches (128 + 78 - 78, 138 +
  // 88) = (128, 226), the top corner.
  k.p.concat({78, 44, -78, 44, 128, 138});
  k.p.fill(Path::circle({0.5f, 0.5f}, 0.26f), tint(pal::sky, -0.25f));
  k.p.fill(Path::circle({0.5f, 0.52f}, 0.22f), pal::mint);
  k.p.restore();
  k.gloss({126, 200}, 20, 8, 0.5f);
}

void spinner(Kit& k) {
  k.tile(pal::bgLavender);
  Vec2 c{128, 126};
  float rot = 0.25f;
  Path shape = Path::circle(c, 46);
  // The lobes are added to the hub's path so the body is drawn as one piece. A lobe reaches inward
  // to 64 - 42 = 22, well inside the hub's radius of 46, and outward to 106, just short of the
  // motion arcs at 112.
  for (int i = 0; i < 3; ++i) shape.addCircle(polar(c, 64, rot + kPi / 2 + i * 2 * kPi / 3), 42);
  k.motionArc(c, 112, 0.35f, 1.05f, pal::white.withAlpha(0.8f));
  k.motionArc(c, 112, 0.35f + kPi, 1.05f + kPi, pal::white.withAlpha(0.8f));
  k.body(shape, pal::teal);
  for (int i = 0; i < 3; ++i) {
    // Must use the same distance and angle as the lobes above, or the bearings drift off centre.
    // The 24 and 19 radii leave a dark ring 5 wide.
    Vec2 b = polar(c, 64, rot + kPi / 2 + i * 2 * kPi / 3);
    k.p.fill(Path::circle(b, 24), tint(pal::teal, -0.3f));
    k.body(Path::circle(b, 19), pal::stone, false);
  }
  k.ball(c, 26, pal::butter, false);
}

void soapBubble(Kit& k, Vec2 c, float r) {
  // Opacity climbs from 0.05 in the middle to 0.8 at the rim, so whatever was drawn earlier shows
  // through the bubble's centre.
  k.p.fill(Path::circle(c, r),
           Brush::radial(c, r, r, {{0, pal::white.withAlpha(0.05f)}, {0.7f, pal::sky.withAlpha(0.18f)},
                                   {0.88f, pal::lavender.withAlpha(0.55f)}, {1, pal::rose.withAlpha(0.8f)}}));
  k.p.stroke(Path().arc(c, r * 0.72f, r * 0.72f, 1.9f, 2.7f), r * 0.1f, pal::white.withAlpha(0.9f));
  // The angle expression reduces to 0.7 * kPi, about 2.2, which falls within the arc's span of 1.9
  // to 2.7. The spot reaches 0.64r and the arc's inner edge is at 0.67r, so they do not touch.
  k.gloss(polar(c, r * 0.55f, 0.9f * kPi / 0.9f * 0.7f), r * 0.09f, r * 0.09f, 0.9f);
}

void bubbles(Kit& k) {
  k.tile(pal::bgSky);
  soapBubble(k, {106, 118}, 66);
  soapBubble(k, {186, 184}, 38);
  soapBubble(k, {190, 74}, 24);
  soapBubble(k, {66, 206}, 16);
  k.sparkle({176, 126}, 9);
}

void keyboard(Kit& k) {
  k.tile(pal::bgPeach);
  k.body(Path::roundedRect({28, 40, 200, 84}, 30), pal::slate);
  k.body(Kit::roundedPolygon({{56, 78}, {200, 78}, {184, 184}, {72, 184}}, 24), pal::lavender);
  k.p.fill(Path::roundedRect({84, 108, 88, 70}, 20),
           Brush::linear({84, 178}, {172, 108}, tint(pal::lavender, 0.55f), tint(pal::lavender, 0.2f)));
  k.gloss({108, 164}, 16, 7, 0.6f);
  // The outer two angles mirror each other around the vertical, since kPi - 0.45 is about 2.69.
  // The marks run from 62 to 80 units out from (128, 150).
  for (float a : {0.45f, 0.5f * kPi, 2.69f}) {
    Vec2 from = polar({128, 150}, 62, a), to = polar({128, 150}, 80, a);
    k.line(Path().moveTo(from).lineTo(to), pal::coral);
  }
}

void balloon(Kit& k) {
  k.tile(pal::bgSky);
  // The string goes first so that the knot, which spans y = 62 to 80, covers its upper end at y =
  // 70.
  k.line(Path::curve({128, 70}, {104, 50}, {150, 34}, {118, 14}), pal::ink.withAlpha(0.6f), kLine * 0.6f);
  Path b;
  b.moveTo({128, 74})
      .cubicTo({80, 86}, {58, 136}, {62, 166})
      .cubicTo({66, 214}, {100, 232}, {128, 232})
      .cubicTo({156, 232}, {190, 214}, {194, 166})
      .cubicTo({198, 136}, {176, 86}, {128, 74})
      .close();
  k.body(b, pal::coral);
  k.body(Kit::roundedPolygon({{128, 80}, {142, 62}, {114, 62}}, 4), tint(pal::coral, -0.1f), false);
  k.gloss({96, 188}, 16, 26, 0.7f);
}

void slime(Kit& k) {
  k.tile(pal::bgLavender);
  // A glossy mound that oozes over the bottom in drips.
  Path s;
  // Starts at the lower left, goes over the top, then returns along the bottom from right to left,
  // dipping into three drips. A drip's tip stays above its control points: the right one starts
  // its curve at 40 with controls at 24 and gets down to 28. New drips must keep to the right to
  // left order or the outline crosses itself.
  s.moveTo({34, 70})
      .cubicTo({30, 130}, {78, 176}, {128, 176})
      .cubicTo({180, 176}, {226, 132}, {222, 70})
      .cubicTo({222, 58}, {214, 54}, {206, 54})
      .lineTo({206, 40})
      .cubicTo({206, 24}, {184, 24}, {184, 40})
      .lineTo({184, 52})
      .cubicTo({160, 50}, {140, 52}, {132, 52})
      .lineTo({132, 30})
      .cubicTo({132, 12}, {108, 12}, {108, 30})
      .lineTo({108, 52})
      .cubicTo({90, 52}, {72, 50}, {66, 50})
      .lineTo({66, 44})
      .cubicTo({66, 32}, {50, 32}, {50, 44})
      .lineTo({50, 52})
      .cubicTo({40, 54}, {34, 60}, {34, 70})
      .close();
  k.body(s, rgb(0x8FD9BE));
  k.gloss({86, 146}, 30, 12, 0.85f);
  k.gloss({170, 150}, 10, 6, 0.8f);
  k.gloss({118, 28}, 4, 6, 0.8f);
  // The first entry spells out std::pair so that the list's element type can be deduced; the plain
  // braces after it convert to that type.
  for (auto [c, r] : {std::pair{Vec2{126, 104}, 10.0f}, {Vec2{164, 118}, 7.0f}, {Vec2{84, 92}, 6.0f}, {Vec2{186, 86}, 5.0f}}) {
    k.p.fill(Path::circle(c, r), pal::white.withAlpha(0.3f));
    k.p.stroke(Path().arc(c, r * 0.6f, r * 0.6f, 1.8f, 2.8f), 2.5f, pal::white.withAlpha(0.85f));
  }
}

void elasticBall(Kit& k) {
  k.tile(pal::bgMint);
  k.body(Path::roundedRect({142, 36, 66, 60}, 8), pal::wood);
  k.p.save();
  k.p.rotate(-0.22f, {170, 128});
  k.body(Path::roundedRect({150, 100, 54, 50}, 8), tint(pal::wood, 0.15f));
  k.p.restore();
  Vec2 c{92, 136};
  // Comes down from the canvas edge and ends at y = 178, inside the puff, which is drawn later and
  // hides the end.
  k.line(Path::curve({92, 256}, {96, 220}, {86, 200}, {92, 178}), pal::ink.withAlpha(0.6f), kLine * 0.6f);
  Path puff = Path::circle(c, 40);
  // Fourteen small circles centred 42 out, on a disc of radius 40, give a scalloped edge that
  // reaches 51. The disc fills the space between their inner halves.
  for (int i = 0; i < 14; ++i) puff.addCircle(polar(c, 42, i * 2 * kPi / 14), 9);
  k.body(puff, pal::rose);
  k.gloss({78, 154}, 12, 8, 0.8f);
}

void valve(Kit& k) {
  k.tile(pal::bgAqua);
  k.body(Path::roundedRect({14, 148, 150, 38}, 18), pal::stone);
  k.body(Path::roundedRect({120, 104, 40, 76}, 16), pal::stone);
  k.body(Path::roundedRect({112, 94, 56, 20}, 9), tint(pal::stone, -0.1f));
  // The stem runs from y = 182 to 208, overlapping both the pipe's top at 186 and the handle's
  // underside at 198. Stem, handle and knob share the centre x = 88.
  k.body(Path::roundedRect({78, 182, 20, 26}, 6), tint(pal::stone, -0.1f));
  k.body(Path::roundedRect({36, 198, 104, 22}, 11), pal::coral);
  k.ball({88, 209}, 15, pal::butter, false);
  k.body(Kit::drop({140, 34}, 44), pal::blue, false);
  k.gloss({133, 54}, 4, 7, 0.9f);
}

void saltShaker(Kit& k) {
  k.tile(pal::bgPeach);
  // Upside down and tipped, pouring from its holes.
  for (auto [c, r] : {std::pair{Vec2{70, 100}, 4.5f}, {Vec2{92, 78}, 4.0f}, {Vec2{60, 70}, 4.5f}, {Vec2{84, 46}, 4.0f},
                      {Vec2{112, 60}, 4.0f}, {Vec2{56, 36}, 3.5f}, {Vec2{104, 30}, 3.5f}, {Vec2{40, 96}, 3.5f}})
    k.p.fill(Path::roundedRect({c.x - r, c.y - r, 2 * r, 2 * r}, 1.5f), pal::white);
  k.p.save();
  // The shaker is laid out upright and then turned about 143 degrees, while the grains above stay
  // in plain canvas coordinates. The middle hole at (146, 236) lands near (96, 85), among the
  // grains, so changing the angle or pivot means moving them as well.
  k.p.rotate(2.5f, {146, 152});
  k.body(Path::roundedRect({106, 92, 80, 118}, 28), tint(pal::sky, 0.5f));
  k.p.fill(Path::roundedRect({114, 100, 64, 70}, 22), pal::white.withAlpha(0.95f));
  k.gloss({124, 176}, 6, 20, 0.7f);
  k.body(Path::roundedRect({100, 202, 92, 42}, 16), pal::stone);
  for (float x : {128.0f, 146.0f, 164.0f}) k.p.fill(Path::circle({x, 236}, 4), pal::ink.withAlpha(0.7f));
  k.p.restore();
}

void magicBall(Kit& k) {
  k.tile(pal::bgSky);
  k.body(Path::roundedRect({82, 26, 92, 30}, 12), pal::wood);
  k.ball({128, 136}, 82, rgb(0x7E6CC6));
  // The 38 and 32 radii leave a dark ring 6 wide around the window. Its colour is a tint of the
  // ball's own, written out again here, so the two literals must change together.
  k.p.fill(Path::circle({134, 128}, 38), tint(rgb(0x7E6CC6), -0.35f));
  k.p.fill(Path::circle({134, 128}, 32), Brush::radial({134, 128}, 32, pal::sky, tint(pal::blue, -0.1f)));
  k.p.fill(Kit::star({134, 128}, 20, 9, 5), pal::butter);
  k.sparkle({204, 206}, 12);
  k.sparkle({50, 206}, 8);
}

void gears(Kit& k) {
  k.tile(pal::bgButter);
  k.body(Kit::gear({178, 84}, 42, 8, 0.2f), pal::teal);
  k.body(Kit::gear({100, 146}, 66, 11, 0.0f), pal::honey);
  k.p.fill(Path::circle({100, 146}, 12), tint(pal::honey, -0.35f));
  // The arm starts at the larger gear's centre and ends at the knob's. It is drawn after the hub
  // and before the knob, so it lies over one and under the other.
  k.line(Path().moveTo({100, 146}).lineTo({150, 210}), tint(pal::stone, -0.2f), kLine * 1.4f);
  k.ball({150, 210}, 16, pal::coral);
}

// Entries hold plain function pointers, so a listed function must take just a Kit&. popBubble and
// soapBubble serve popit and bubbles and are not entries.
const IconEntry kFidgetIcons[] = {
    {"POPIT", popit},     {"FIDCUBE", fidgetCube},    {"SPIN", spinner},     {"BUBBLES", bubbles},
    {"KEYBOARD", keyboard}, {"BALLOON", balloon},     {"SLIME", slime},      {"BONGCHUN", elasticBall},
    {"ONGNUOC", valve},   {"GIAVI", saltShaker},      {"MAGICBALL", magicBall}, {"GEARS", gears},
};

}  // namespace

// Returns a view of the static table above without copying it.
std::span<const IconEntry> fidgetIcons() { return kFidgetIcons; }

}  // namespace calmora::icons
