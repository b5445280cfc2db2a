// Hub pictures for settings switches, popups and the title mark.
#include <cmath>
#include <numbers>
#include <vector>

#include "game/app/icons/icon_families.h"
#include "game/app/icons/icon_kit.h"

namespace calmora::icons {
namespace {

// Paints the switch states, the cookie art and the round title mark onto a Kit, over a 256-unit
// frame with y growing upward. The sound and vibration pairs share a base painter that takes a
// colour, and marks added on top tell the states apart. slash is such a mark and has to be called
// last, or the picture would cover it. The whole and the broken cookie use one outline, which also
// serves as a clip and a mask. hubSettingIcons exposes the table of keys and painters.
void slash(Kit& k) {
  glyph(k, Path().moveTo({44, 36}).lineTo({214, 222}), 26, pal::coral);
}

void wifiOff(Kit& k) {
  Vec2 c{128, 52};
  // The angles run from 0.72 to pi - 0.72, so the bands are centred on straight up. The factor
  // 0.72 also scales the radii, to about 46, 81 and 115 from the dot.
  for (float r : {64.0f, 112.0f, 160.0f}) glyph(k, Path().arc(c, r * 0.72f, r * 0.72f, 0.72f, kPi - 0.72f), 24, pal::slate);
  k.ball(c, 18, pal::slate, false);
  slash(k);
}

// The cookie from the front: two round wings folded down into a notch in the middle.
Path cookieShape(Vec2 c, float s) {
  Path p;
  // s is the half width. The outline arches from the left end over the top to the right end and
  // returns along the underside, where the notch peaks 0.02 s below c, halfway between -0.12 and
  // 0.08.
  p.moveTo({c.x - s, c.y - s * 0.05f})
      .cubicTo({c.x - s * 1.02f, c.y + s * 0.95f}, {c.x + s * 1.02f, c.y + s * 0.95f}, {c.x + s, c.y - s * 0.05f})
      .cubicTo({c.x + s * 0.9f, c.y - s * 0.45f}, {c.x + s * 0.35f, c.y - s * 0.5f}, {c.x + s * 0.12f, c.y - s * 0.12f})
      .quadTo({c.x, c.y + s * 0.08f}, {c.x - s * 0.12f, c.y - s * 0.12f})
      .cubicTo({c.x - s * 0.35f, c.y - s * 0.5f}, {c.x - s * 0.9f, c.y - s * 0.45f}, {c.x - s, c.y - s * 0.05f})
      .close();
  return p;
}

// The fold up the middle and the hollow under it, where the slip hides.
void cookieFolds(Kit& k, Vec2 c, float s) {
  k.p.save();
  // Part of the hollow's ellipse falls in the notch, outside the cookie; the clip keeps its colour
  // off that area.
  k.p.clipTo(cookieShape(c, s));
  k.p.fill(Path::ellipse({c.x, c.y - s * 0.12f}, s * 0.34f, s * 0.2f), tint(pal::honey, -0.3f));
  k.p.restore();
  k.line(Path::curve({c.x, c.y + s * 0.06f}, {c.x - s * 0.12f, c.y + s * 0.3f}, {c.x - s * 0.1f, c.y + s * 0.5f},
                     {c.x - s * 0.22f, c.y + s * 0.68f}),
         tint(pal::honey, -0.2f), 7);
}

void fortuneSlip(Kit& k, Vec2 at, float angle) {
  k.p.save();
  k.p.rotate(angle, at);
  k.body(Path::roundedRect({at.x - 70, at.y - 14, 140, 28}, 5), pal::snow);
  k.line(Path().moveTo({at.x - 48, at.y}).lineTo({at.x + 40, at.y}), pal::rose.withAlpha(0.7f), 5);
  k.p.restore();
}

void cookie(Kit& k) {
  Vec2 c{128, 118};
  k.body(cookieShape(c, 108), pal::honey);
  cookieFolds(k, c, 108);
  fortuneSlip(k, {150, 82}, -0.45f);
}

// A zigzag break line down the middle of the cookie: the part left of it, or right of it.
Path brokenSide(bool left) {
  // Both sides start from this one zigzag, listed from bottom to top, so the halves match along
  // the break. The corners must follow with the upper one first, or the polygon would cross
  // itself.
  std::vector<Vec2> pts = {{128, 20}, {118, 60}, {136, 96}, {120, 130}, {138, 166}, {126, 220}};
  if (left) {
    pts.push_back({0, 220});
    pts.push_back({0, 20});
  } else {
    pts.push_back({256, 220});
    pts.push_back({256, 20});
  }
  return Path::polygon(pts);
}

void cookieOpen(Kit& k) {
  // The slip goes first, so the halves cover it wherever they overlap.
  fortuneSlip(k, {128, 176}, 0.1f);
  Vec2 c{128, 88};
  for (bool left : {true, false}) {
    float s = left ? -1.0f : 1.0f;
    k.p.save();
    k.p.translate({s * 22, -6});
    // The halves part and tilt in mirror image: the left one moves by -22 and turns by 0.35, the
    // right one by 22 and -0.35.
    k.p.rotate(-s * 0.35f, {128, 60});
    // Both masks are taken under the same transform, so the outline and the break line up when
    // they are intersected.
    auto half = k.p.fillMaskOf(cookieShape(c, 96));
    half.intersect(k.p.fillMaskOf(brokenSide(left)));
    // The rectangle is roughly the half's own extent before the transform: x 30 to 128 on the left
    // and 128 to 226 on the right, for a cookie spanning 32 to 224.
    k.body(half, {left ? 30.0f : 128.0f, 40, 98, 110}, pal::honey);
    k.p.restore();
  }
  k.sparkle({40, 206}, 14, pal::honey);
  k.sparkle({216, 214}, 10, pal::honey);
}

void speaker(Kit& k, Color c) {
  k.body(Kit::roundedPolygon({{26, 92}, {74, 92}, {140, 32}, {140, 224}, {74, 164}, {26, 164}}, 16), c);
}

void soundOn(Kit& k) {
  speaker(k, pal::lilac);
  for (float r : {40.0f, 78.0f}) glyph(k, Path().arc({146, 128}, r, r, -0.8f, 0.8f), 20, pal::lilac);
}

void soundOff(Kit& k) {
  speaker(k, pal::stone);
  glyph(k, Path().moveTo({170, 96}).lineTo({232, 160}), 22, pal::coral);
  glyph(k, Path().moveTo({170, 160}).lineTo({232, 96}), 22, pal::coral);
}

void phone(Kit& k, Color c) {
  k.body(Path::roundedRect({82, 28, 92, 200}, 22), c);
  k.p.fill(Path::roundedRect({94, 52, 68, 150}, 10), tint(c, 0.55f));
  k.p.fill(Path::roundedRect({114, 38, 28, 7}, 3.5f), tint(c, 0.5f));
}

void vibrationOn(Kit& k) {
  phone(k, pal::teal);
  for (float s : {-1.0f, 1.0f}) {
    // The zigzags stand clear of the phone, which spans x 82 to 174: the right one swings between
    // 198 and 212, the left one between 58 and 44.
    float x = 128 + s * 70;
    glyph(k, Path::polyline(std::vector<Vec2>{{x, 176}, {x + s * 14, 152}, {x, 128}, {x + s * 14, 104}, {x, 80}}), 12,
          pal::teal);
  }
}

void vibrationOff(Kit& k) {
  phone(k, pal::stone);
  slash(k);
}

void logo(Kit& k) {
  Vec2 c{128, 128};
  k.body(Path::circle(c, 116), pal::lavender);
  k.p.fill(Path::circle(c, 116), Brush::linear({40, 230}, {210, 30}, pal::sky.withAlpha(0.8f), pal::blush.withAlpha(0.6f)));
  auto petal = [&](float a, float len, float width) {
    Vec2 base{128, 96};
    // d points along the petal and n is d turned by a quarter, so the outline bows out by +n on
    // the way to the tip and by -n on the way back. For a = pi / 2 and len = 100 the tip is at
    // (128, 196).
    Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    Vec2 tip = base + d * len;
    Path p;
    p.moveTo(base).cubicTo(base + d * (len * 0.3f) + n * width, tip - d * (len * 0.25f) + n * width * 0.8f, tip)
        .cubicTo(tip - d * (len * 0.25f) - n * width * 0.8f, base + d * (len * 0.3f) - n * width, base)
        .close();
    return p;
  };
  // The side petals mirror each other about the vertical and go first, so the solid middle petal
  // covers where they meet.
  for (float a : {0.45f, kPi - 0.45f}) k.p.fill(petal(a, 74, 24), pal::white.withAlpha(0.8f));
  k.p.fill(petal(kPi / 2, 100, 30), pal::white);
  k.line(Path().arc({128, 92}, 70, 22, -2.6f, -0.54f), pal::white.withAlpha(0.85f), 8);
  k.gloss({84, 196}, 22, 12, 0.5f);
}

const IconEntry kSettingIcons[] = {
    {"WIFI_OFF", wifiOff},           {"FORTUNE_COOKIE", cookie},   {"FORTUNE_COOKIE_OPEN", cookieOpen},
    {"SOUND_ON", soundOn},           {"SOUND_OFF", soundOff},      {"VIBRATION_ON", vibrationOn},
    {"VIBRATION_OFF", vibrationOff}, {"LOGO", logo},
};

}  // namespace

std::span<const IconEntry> hubSettingIcons() { return kSettingIcons; }

}  // namespace calmora::icons
