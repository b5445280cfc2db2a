// Hub pictures: favourites, navigation, badges and buttons. No tile; the object fills the frame.
#include <cmath>
#include <numbers>
#include <vector>

#include "game/app/icons/icon_families.h"
#include "game/app/icons/icon_kit.h"

namespace calmora::icons {
namespace {

// Paints the hub's pictures onto a Kit, over a 256-unit frame with y growing upward. Strokes go
// through glyph, some with widths scaled from the constant below, while solid shapes go through
// the Kit's body; later parts cover earlier ones. The two badges share one routine that builds a
// word out of stroked letters. hubIcons exposes the table that ties keys to painters.
constexpr float kUiLine = 30;  // bold glyph strokes of buttons

// c is the middle of the heart, not its point. The outline starts at the point, 0.9 s below c,
// climbs the left side to the notch 0.5 s above c and comes down mirrored. With c.y = 136 and s =
// 104 the point is at y 42.4 and the notch at 188.
Path heartPath(Vec2 c, float s) {
  Path h;
  h.moveTo({c.x, c.y - s * 0.9f})
      .cubicTo({c.x - s * 0.3f, c.y - s * 0.55f}, {c.x - s, c.y - s * 0.1f}, {c.x - s, c.y + s * 0.35f})
      .cubicTo({c.x - s, c.y + s * 0.85f}, {c.x - s * 0.25f, c.y + s * 0.95f}, {c.x, c.y + s * 0.5f})
      .cubicTo({c.x + s * 0.25f, c.y + s * 0.95f}, {c.x + s, c.y + s * 0.85f}, {c.x + s, c.y + s * 0.35f})
      .cubicTo({c.x + s, c.y - s * 0.1f}, {c.x + s * 0.3f, c.y - s * 0.55f}, {c.x, c.y - s * 0.9f})
      .close();
  return h;
}

void starOn(Kit& k) {
  k.body(Kit::star({128, 122}, 112, 52, 5, 0, 14), pal::honey);
  k.gloss({98, 160}, 20, 12, 0.7f);
}

void starOff(Kit& k) {
  // The radii are smaller than in starOn to leave room for the outline: half of its 18 lies
  // outside the path, so 104 reaches about 113.
  Path s = Kit::star({128, 122}, 104, 48, 5, 0, 14);
  k.p.fill(s, pal::white.withAlpha(0.55f));
  glyph(k, s, 18, pal::stone);
}

void heart(Kit& k) {
  k.body(heartPath({128, 136}, 104), pal::rose);
  k.gloss({82, 184}, 20, 14, 0.7f);
}

void settings(Kit& k) {
  k.body(Kit::gear({128, 128}, 108, 8, kPi / 8, 0.34f), pal::lilac);
}

void back(Kit& k) {
  glyph(k, Path::polyline(std::vector<Vec2>{{128, 210}, {46, 128}, {128, 46}}), kUiLine * 1.2f, pal::lilac);
  // The shaft starts at x 52, within the 36-wide stroke around the head's corner at x 46, so the
  // two join without a gap.
  glyph(k, Path().moveTo({52, 128}).lineTo({212, 128}), kUiLine * 1.2f, pal::lilac);
}

void padlock(Kit& k) {
  glyph(k, Path().arc({128, 136}, 54, 62, 0, kPi), 26, pal::stone);
  // The legs carry on from the ends of the arc, at x 128 - 54 and 128 + 54, down to y 120. The
  // body painted next reaches up to y 156 and hides where they stop.
  for (float x : {74.0f, 182.0f}) glyph(k, Path().moveTo({x, 136}).lineTo({x, 120}), 26, pal::stone);
  k.body(Path::roundedRect({34, 16, 188, 140}, 30), pal::honey);
  k.p.fill(Path::circle({128, 98}, 18), pal::ink);
  k.p.fill(Kit::roundedPolygon({{120, 94}, {136, 94}, {142, 50}, {114, 50}}, 5), pal::ink);
}

void video(Kit& k) {
  // This side piece starts at x 176 and the case painted over it ends at 190, which hides the
  // seam.
  k.body(Kit::roundedPolygon({{176, 104}, {236, 70}, {236, 186}, {176, 152}}, 14), tint(pal::coral, -0.05f));
  k.body(Path::roundedRect({20, 60, 170, 136}, 32), pal::coral);
  k.body(Kit::roundedPolygon({{82, 92}, {82, 164}, {142, 128}}, 10), pal::white, false);
}

// Block letters drawn with the glyph stroke, each `w` wide and `h` tall from (x, y).
Path letter(char c, float x, float y, float w, float h) {
  Path p;
  switch (c) {
    case 'N': p.moveTo({x, y}).lineTo({x, y + h}).lineTo({x + w, y}).lineTo({x + w, y + h}); break;
    case 'E':
      p.moveTo({x + w, y + h}).lineTo({x, y + h}).lineTo({x, y}).lineTo({x + w, y});
      // A second moveTo lifts the pen, so the middle bar is a separate stroke with no line joining
      // it to the outline.
      p.moveTo({x, y + h / 2}).lineTo({x + w * 0.8f, y + h / 2});
      break;
    case 'W':
      p.moveTo({x, y + h}).lineTo({x + w * 0.22f, y}).lineTo({x + w * 0.5f, y + h * 0.7f}).lineTo({x + w * 0.78f, y}).lineTo({x + w, y + h});
      break;
    case 'H':
      p.moveTo({x, y}).lineTo({x, y + h});
      p.moveTo({x + w, y}).lineTo({x + w, y + h});
      p.moveTo({x, y + h / 2}).lineTo({x + w, y + h / 2});
      break;
    case 'O': p.addEllipse({x + w / 2, y + h / 2}, w / 2, h / 2); break;
    case 'T': p.moveTo({x, y + h}).lineTo({x + w, y + h}).moveTo({x + w / 2, y + h}).lineTo({x + w / 2, y}); break;
    // A character without a case gives an empty path. badge still steps past it, which leaves a
    // blank the width of a letter.
    default: break;
  }
  return p;
}

// The layout fits three letters. Each step is 46 + 14 = 60, so they start at x 48, 108 and 168 and
// end at 214, inside the pill's 8 to 248; a fourth would end at 274, past the frame.
void badge(Kit& k, const char* word, Color c) {
  k.body(Path::roundedRect({8, 10, 240, 108}, 54), c);
  float x = 48, w = 46, gap = 14;
  Path text;
  for (const char* ch = word; *ch; ++ch, x += w + gap) text.append(letter(*ch, x, 40, w, 50));
  // The shadow is made from the same 15-wide stroke as the letters and goes on first, so the white
  // covers all but its offset edge.
  k.p.dropShadow(k.p.strokeMaskOf(text, 15), {k.designOffset({1, -3}), 2, tint(c, -0.4f).withAlpha(0.5f)});
  k.p.stroke(text, 15, pal::white);
}

void badgeNew(Kit& k) { badge(k, "NEW", pal::teal); }
void badgeHot(Kit& k) { badge(k, "HOT", pal::coral); }

void shuffle(Kit& k) {
  Color c = pal::lilac;
  glyph(k, Path::curve({28, 70}, {120, 70}, {120, 186}, {200, 186}), kUiLine, c);
  glyph(k, Path::curve({28, 186}, {120, 186}, {120, 70}, {200, 70}), kUiLine, c);
  // The heads start at x 190, before the curves end at 200, and so cover the ends of the strokes.
  for (float y : {186.0f, 70.0f}) k.body(Kit::roundedPolygon({{190, y + 34}, {236, y}, {190, y - 34}}, 8), c, false);
}

void play(Kit& k) { k.body(Kit::roundedPolygon({{58, 24}, {58, 232}, {232, 128}}, 30), pal::teal); }

void closeX(Kit& k) {
  glyph(k, Path().moveTo({56, 56}).lineTo({200, 200}), kUiLine * 1.3f, pal::coral);
  glyph(k, Path().moveTo({56, 200}).lineTo({200, 56}), kUiLine * 1.3f, pal::coral);
}

// A magnifying glass: a lens ring with a light glint and a short handle.
void search(Kit& k) {
  // The handle starts about where the lens rim lies at 45 degrees, near (157, 99). It is painted
  // first so that the ring covers the joint.
  glyph(k, Path().moveTo({160, 96}).lineTo({214, 42}), kUiLine * 1.6f, pal::ink);
  k.p.fill(Path::circle({112, 144}, 64), pal::white.withAlpha(0.6f));
  glyph(k, Path().arc({112, 144}, 64, 64, 0, 2 * kPi), kUiLine * 1.2f, pal::ink);
  glyph(k, Path().arc({112, 144}, 40, 40, kPi * 0.55f, kPi * 0.95f), kUiLine * 0.7f, pal::lavender);
}

void check(Kit& k) { glyph(k, Path::polyline(std::vector<Vec2>{{40, 132}, {100, 70}, {220, 196}}), kUiLine * 1.3f, pal::teal); }

const IconEntry kHubIcons[] = {
    // "STAR" is the favourites tab's picture, the same star as a set favourite.
    {"STAR", starOn},       {"STAR_ON", starOn},     {"STAR_OFF", starOff},       {"HEART", heart},          {"GEAR", settings},
    {"BACK", back},         {"LOCK", padlock},          {"VIDEO", video},          {"BADGE_NEW", badgeNew, 0.5f},
    {"BADGE_HOT", badgeHot, 0.5f}, {"SHUFFLE", shuffle}, {"PLAY", play},            {"CLOSE", closeX},
    {"CHECK", check},       {"SEARCH", search},
};

}  // namespace

std::span<const IconEntry> hubIcons() { return kHubIcons; }

}  // namespace calmora::icons
