// Chance and puzzle games.
#include <cmath>
#include <numbers>
#include <vector>

#include "game/app/icons/icon_families.h"
#include "game/app/icons/icon_kit.h"

namespace calmora::icons {
namespace {

// Traces the outline from the bottom tip up the left side and into the notch between the lobes,
// then back along mirrored control points so both halves match. The shape spans s to either side
// of c. Since y grows upward, the tip lies below the centre: for s = 15 it is 13.5 under c, with
// the notch 7.5 above.
Path heart(Vec2 c, float s) {
  Path h;
  h.moveTo({c.x, c.y - s * 0.9f})
      .cubicTo({c.x - s * 0.3f, c.y - s * 0.55f}, {c.x - s, c.y - s * 0.1f}, {c.x - s, c.y + s * 0.35f})
      .cubicTo({c.x - s, c.y + s * 0.85f}, {c.x - s * 0.25f, c.y + s * 0.95f}, {c.x, c.y + s * 0.5f})
      .cubicTo({c.x + s * 0.25f, c.y + s * 0.95f}, {c.x + s, c.y + s * 0.85f}, {c.x + s, c.y + s * 0.35f})
      .cubicTo({c.x + s, c.y - s * 0.1f}, {c.x + s * 0.3f, c.y - s * 0.55f}, {c.x, c.y - s * 0.9f})
      .close();
  return h;
}

void tileMatch(Kit& k) {
  k.tile(pal::bgSky);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Tiles are 52 wide on a pitch of 62, which leaves 10 between them. Columns start at x = 40,
      // 102 and 164, so the grid ends at 216 and keeps the same 40 margin on a 256 wide canvas.
      // Rows step downward from y = 160.
      Rect r{40 + 62.0f * i, 160 - 62.0f * j, 52, 52};
      bool up = (i == 0 && j == 0) || (i == 2 && j == 1);
      k.body(Path::roundedRect(r, 12), up ? pal::snow : pal::lilac);
      if (up)
        k.p.fill(heart(r.center(), 15), pal::rose);
      else
        k.p.fill(Path::circle(r.center(), 7), pal::white.withAlpha(0.5f));
    }
}

void revolver(Kit& k) {
  k.tile(pal::bgLavender);
  Vec2 c{128, 128};
  // The drum is built as a mask because its notches are cut out by subtraction; body() then draws
  // the finished silhouette.
  auto drum = k.p.fillMaskOf(Path::circle(c, 88));
  Path flutes;
  // The notch centres sit 96 out, beyond the drum's radius of 88, so circles of radius 18 bite 10
  // into the edge, down to 78. The chambers below share these angles and reach out to 52 + 22 =
  // 74, which leaves a 4 unit wall. Enlarging either one breaks through it.
  for (int i = 0; i < 6; ++i) flutes.addCircle(polar(c, 96, kPi / 6 + i * kPi / 3), 18);
  drum.subtract(k.p.fillMaskOf(flutes));
  // The rectangle is the bounding box of the 88 radius circle around c: 128 - 88 = 40, and 176
  // across. It must follow any change to the centre or radius.
  k.body(drum, {40, 40, 176, 176}, pal::stone);
  for (int i = 0; i < 6; ++i) {
    Vec2 h = polar(c, 52, kPi / 2 + i * kPi / 3);
    k.p.fill(Path::circle(h, 22), tint(pal::stone, -0.2f));
    if (i == 0)
      k.ball(h, 17, pal::honey, false);
    else
      k.p.fill(Path::circle(h, 16), Brush::radial(h + Vec2{3, -3}, 16, rgb(0x4A4060), tint(pal::slate, -0.2f)));
  }
  k.ball(c, 14, pal::slate, false);
}

void slotMachine(Kit& k) {
  k.tile(pal::bgPink);
  k.line(Path().moveTo({212, 120}).lineTo({212, 196}), pal::slate, 9);
  k.ball({212, 200}, 14, pal::coral);
  // The lever, its knob and this mount come before the cabinet, which ends at x = 202 and so hides
  // the mount's left 6 units and makes it look attached.
  k.body(Path::roundedRect({196, 100, 20, 34}, 6), pal::slate);
  // A half ellipse closed along y = 186. The cabinet rises to y = 196 and covers its flat base.
  k.body(Path().arc({118, 186}, 70, 44, 0, kPi).close(), pal::honey);
  for (int i = 0; i < 5; ++i) k.p.fill(Path::circle(polar({118, 186}, 50, 0.35f + i * 0.6f), 6), pal::butter);
  k.body(Path::roundedRect({34, 28, 168, 168}, 28), pal::coral);
  k.p.fill(Path::roundedRect({48, 86, 140, 74}, 14), tint(pal::coral, -0.3f));
  for (int i = 0; i < 3; ++i) {
    // Three reels of width 39 on a pitch of 45 start at x = 54, 99 and 144. They end at 183,
    // inside the window that runs from 48 to 188.
    Rect r{54 + 45.0f * i, 92, 39, 62};
    k.p.fill(Path::roundedRect(r, 8), Brush::linear({0, r.yMax()}, {0, r.y}, pal::snow, tint(pal::lavender, 0.4f)));
    k.p.fill(Kit::star(r.center(), 15, 7), i == 1 ? pal::honey : pal::butter);
  }
  k.p.fill(Path::roundedRect({70, 44, 96, 20}, 10), tint(pal::coral, -0.25f));
}

// Expects n from 1 to 6. The half spacing s also sets the dot radius, so one number scales the
// whole face: s = 22 gives dots of about 9.2 that reach 31.2 from the centre of a die whose half
// width is 44.
void pips(Kit& k, Vec2 c, float s, int n, Color col) {
  // Pip layout of a die face: which of the seven spots each count uses.
  const Vec2 spots[7] = {c, c + Vec2{-s, s}, c + Vec2{s, -s}, c + Vec2{s, s}, c + Vec2{-s, -s}, c + Vec2{-s, 0}, c + Vec2{s, 0}};
  // Odd counts use the centre, and diagonal pairs join at 2 and 4. For n = 5 that gives the centre
  // plus four corners; for n = 6 the centre drops out and the two side spots come in.
  const bool use[7] = {n % 2 == 1, n >= 2, n >= 2, n >= 4, n >= 4, n == 6, n == 6};
  for (int i = 0; i < 7; ++i)
    if (use[i]) k.p.fill(Path::circle(spots[i], s * 0.42f), col);
}

void dice(Kit& k) {
  k.tile(pal::bgMint);
  k.p.save();
  // The pivot is the die's own centre, (126 + 44, 116 + 44), and the dots are drawn before the
  // restore so that they turn with the face. The second die works the same way and overlaps this
  // one because it is drawn later.
  k.p.rotate(0.35f, {170, 160});
  k.body(Path::roundedRect({126, 116, 88, 88}, 22), pal::snow);
  pips(k, {170, 160}, 22, 3, pal::coral);
  k.p.restore();
  k.p.save();
  k.p.rotate(-0.18f, {94, 92});
  k.body(Path::roundedRect({42, 40, 104, 104}, 26), pal::snow);
  pips(k, {94, 92}, 26, 5, pal::lilac);
  k.p.restore();
}

void ticTacToe(Kit& k) {
  k.tile(pal::bgButter);
  Color grid = tint(pal::honey, -0.15f);
  // The same two values place the vertical and the horizontal lines. They are 52 apart, which puts
  // the cell centres at 76, 128 and 180, the coordinates used for the marks below.
  for (float v : {102.0f, 154.0f}) {
    k.line(Path().moveTo({v, 48}).lineTo({v, 208}), grid, 8);
    k.line(Path().moveTo({48, v}).lineTo({208, v}), grid, 8);
  }
  auto cross = [&](Vec2 c) {
    k.line(Path().moveTo(c + Vec2{-16, -16}).lineTo(c + Vec2{16, 16}), pal::coral, 12);
    k.line(Path().moveTo(c + Vec2{-16, 16}).lineTo(c + Vec2{16, -16}), pal::coral, 12);
  };
  auto nought = [&](Vec2 c) { k.p.stroke(Path::circle(c, 17), 11, pal::teal); };
  // The crosses fill the diagonal from top left to bottom right, a winning row, against three
  // noughts.
  cross({76, 180});
  nought({128, 180});
  nought({180, 128});
  cross({128, 128});
  nought({76, 76});
  cross({180, 76});
}

// base is the middle of the bottom edge. The top is 0.64 of the bottom width, so the cup stands
// upside down: w = 70 narrows to 44.8.
Path cupShape(Vec2 base, float w, float h) {
  return Kit::roundedPolygon({{base.x - w * 0.5f, base.y}, {base.x + w * 0.5f, base.y}, {base.x + w * 0.32f, base.y + h},
                              {base.x - w * 0.32f, base.y + h}},
                             10);
}

void cupShuffle(Kit& k) {
  k.tile(pal::bgPeach);
  k.motionArc({128, 150}, 80, 0.5f, 2.64f, pal::white.withAlpha(0.9f), 6);
  // The ball's top is at 60 + 18 = 78, and the middle cup below starts at y = 92 instead of 40, so
  // the ball shows under the lifted cup.
  k.ball({128, 60}, 18, pal::teal);
  for (float x : {50.0f, 206.0f}) {
    k.body(cupShape({x, 40}, 70, 84), pal::rose);
    k.p.fill(Path::roundedRect({x - 30, 50, 60, 10}, 5), tint(pal::rose, -0.15f));
  }
  k.body(cupShape({128, 92}, 70, 84), pal::rose);
  k.p.fill(Path::roundedRect({98, 102, 60, 10}, 5), tint(pal::rose, -0.15f));
}

void crocodile(Kit& k) {
  k.tile(pal::bgAqua);
  Color g = pal::sage;
  Path lower;
  lower.moveTo({26, 90}).lineTo({206, 70}).cubicTo({230, 68}, {236, 98}, {214, 104}).lineTo({40, 118}).close();
  Path upper;
  upper.moveTo({40, 132}).lineTo({200, 180}).cubicTo({226, 188}, {232, 160}, {212, 150}).lineTo({60, 110}).close();
  // The mouth lining and teeth go down first; the jaws and head are drawn over them afterwards and
  // hide the tooth roots and the lining's edges.
  k.p.fill(Path::polygon(std::vector<Vec2>{{44, 118}, {208, 100}, {206, 154}, {52, 126}}), pal::rose);
  for (int i = 0; i < 6; ++i) {
    float x = 70 + 24.0f * i;
    // Lower teeth point up and sink 2 per step, close to the slope of the lower jaw's top edge.
    // The upper teeth point down and rise 8.6 per step, so the gap widens toward the snout.
    k.p.fill(Kit::roundedPolygon({{x - 8, 112 - 2.0f * i}, {x + 8, 111 - 2.0f * i}, {x, 130 - 2.0f * i}}, 2), pal::snow);
    k.p.fill(Kit::roundedPolygon({{x - 8, 124 + 8.6f * i}, {x + 8, 129 + 8.6f * i}, {x + 2, 108 + 8.6f * i}}, 2),
             i == 3 ? pal::butter : pal::snow);
  }
  k.body(lower, g);
  k.body(upper, g);
  k.body(Path::roundedRect({18, 80, 64, 64}, 26), g);
  for (Vec2 e : {Vec2{172, 186}, {142, 176}}) {
    k.body(Path::circle(e, 16), tint(g, 0.1f), false);
    k.p.fill(Path::circle(e + Vec2{2, 2}, 8), pal::snow);
    k.p.fill(Path::circle(e + Vec2{4, 2}, 4), pal::ink);
  }
}

void scratchCard(Kit& k) {
  k.tile(pal::bgButter);
  k.p.save();
  k.p.rotate(0.12f, {128, 128});
  k.body(Path::roundedRect({36, 54, 184, 144}, 18), pal::snow);
  Rect panel{54, 72, 148, 108};
  k.p.fill(Path::rect(panel), tint(pal::butter, 0.3f));
  k.p.fill(Kit::star(panel.center(), 40, 18, 5), pal::honey);
  // This outline repeats the panel's corners by hand: 54 + 148 = 202 and 72 + 108 = 180. Moving
  // the panel means changing both.
  Path cover;
  cover.moveTo({54, 72}).lineTo({202, 72}).lineTo({202, 180}).lineTo({54, 180}).close();
  // Scratched away across the middle, so the star shows through.
  k.p.save();
  Path keep = Path::rect(panel);
  keep.reversed(true)
      .addRoundedRect({70, 100, 96, 26}, 13)
      .addRoundedRect({96, 126, 80, 24}, 12)
      .addRoundedRect({84, 84, 70, 22}, 11)
      .reversed(false);
  k.p.clipTo(keep);
  k.p.fill(cover, Brush::linear({54, 180}, {202, 72}, tint(pal::stone, 0.3f), tint(pal::stone, -0.05f)));
  // The first restore drops the clip and the second drops the card's rotation, so the coin that
  // follows is drawn upright and unclipped.
  k.p.restore();
  k.p.restore();
  k.ball({196, 62}, 22, pal::honey);
  k.p.stroke(Path::circle({196, 62}, 14), 3, tint(pal::honey, -0.2f));
}

void maze(Kit& k) {
  k.tile(pal::bgMint);
  k.body(Path::roundedRect({36, 36, 184, 184}, 24), pal::snow);
  Color wall = pal::lilac;
  auto seg = [&](float x0, float y0, float x1, float y1) {
    k.line(Path().moveTo({x0, y0}).lineTo({x1, y1}), wall, 9);
  };
  seg(56, 56, 200, 56);
  seg(56, 200, 200, 200);
  // Most wall ends lie on a 36 unit grid starting at 56. This side stops at 164, leaving an
  // opening beside the ball at the top left, and the right side starts at 92, leaving one beside
  // the star at the bottom right.
  seg(56, 56, 56, 164);
  seg(200, 92, 200, 200);
  seg(92, 92, 92, 164);
  seg(92, 164, 128, 164);
  seg(128, 56, 128, 128);
  seg(128, 128, 164, 128);
  seg(164, 92, 164, 164);
  seg(164, 164, 200, 164);
  seg(92, 200, 92, 182);
  k.ball({74, 186}, 11, pal::coral, false);
  k.p.fill(Kit::star({182, 74}, 13, 6), pal::honey);
}

// Everything scales with r. The spokes start at the centre and end inside their knobs, and the
// ball drawn last hides their inner part. Knobs reach 1.4r + 0.2r = 1.6r, so r = 24 needs about 38
// units of room around c.
void virus(Kit& k, Vec2 c, float r, Color col) {
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * kPi / 4 + 0.2f;
    k.line(Path().moveTo(c).lineTo(polar(c, r * 1.35f, a)), tint(col, -0.15f), r * 0.22f);
    k.p.fill(Path::circle(polar(c, r * 1.4f, a), r * 0.2f), tint(col, -0.15f));
  }
  k.ball(c, r, col, false);
}

void avoidVirus(Kit& k) {
  k.tile(pal::bgSky);
  virus(k, {62, 188}, 22, pal::sage);
  virus(k, {196, 196}, 18, pal::lilac);
  virus(k, {200, 70}, 24, pal::sage);
  k.ball({110, 104}, 38, pal::butter);
  for (float s : {-1.0f, 1.0f}) k.p.fill(Path::circle({110 + s * 12, 110}, 5), pal::ink);
  k.line(Path().arc({110, 96}, 12, 8, -2.7f, -0.45f), pal::ink, 4);
}

// Pairs a key with the function that draws its icon. The key need not resemble the function's
// name: XUCXAC uses dice. Helpers such as pips and virus take extra arguments and are called from
// the entries instead.
const IconEntry kChanceIcons[] = {
    {"TILEMATCH", tileMatch},  {"ROULETTE", revolver}, {"SLOTMACHINE", slotMachine}, {"XUCXAC", dice},
    {"TRIS", ticTacToe},       {"SWAPCUP", cupShuffle}, {"CASAU", crocodile},       {"SCRATCH", scratchCard},
    {"MAZE", maze},            {"AVOIDVIRUS", avoidVirus},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and the caller owns nothing.
std::span<const IconEntry> chanceIcons() { return kChanceIcons; }

}  // namespace calmora::icons
