#include "game/toys/fidget/popit/pop_it_designs.h"

#include "engine/core/math/angles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace calmora::popit {
namespace {

using eng::Color;
using eng::Vec2;

using eng::kPi;
constexpr int kOutlinePoints = 192;

// An outline from a radius per angle (counter-clockwise from +X).
std::vector<Vec2> polar(const std::function<float(float)>& radius) {
  std::vector<Vec2> out;
  for (int i = 0; i < kOutlinePoints; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / kOutlinePoints;
    float r = radius(a);
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

// |x/a|^n + |y/a|^n = 1: a square with soft corners.
std::vector<Vec2> squircle(float a, float n) {
  return polar([a, n](float t) {
    float c = std::pow(std::fabs(std::cos(t)), n), s = std::pow(std::fabs(std::sin(t)), n);
    return a / std::pow(c + s, 1 / n);
  });
}

// The heart's signed distance (unit heart: tip at the origin, lobes up to y = 1.1).
float heartDistance(Vec2 p) {
  p.x = std::fabs(p.x);
  auto dot2 = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
  if (p.y + p.x > 1.0f) return std::sqrt(dot2(p - Vec2{0.25f, 0.75f})) - std::sqrt(2.0f) / 4.0f;
  float m = std::max(p.x + p.y, 0.0f) * 0.5f;
  float d = std::sqrt(std::min(dot2(p - Vec2{0.0f, 1.0f}), dot2(p - Vec2{m, m})));
  return p.x > p.y ? d : -d;
}

// A heart `width` wide with a rounded tip, centred on the origin.
std::vector<Vec2> heart(float width) {
  const float round = 0.07f;
  const float k = width / (2 * (0.25f + std::sqrt(2.0f) / 4.0f + round));
  const Vec2 centre{0, 0.58f};
  std::vector<Vec2> out;
  for (int i = 0; i < kOutlinePoints; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / kOutlinePoints;
    Vec2 dir{std::cos(a), std::sin(a)};
    // The boundary along the ray, by halving (the heart is star-shaped round its centre).
    float lo = 0, hi = 2;
    for (int step = 0; step < 40; ++step) {
      float mid = (lo + hi) / 2;
      if (heartDistance(centre + dir * mid) - round < 0) lo = mid;
      else hi = mid;
    }
    Vec2 q = centre + dir * lo;
    out.push_back({q.x * k, (q.y - 0.55f) * k});
  }
  return out;
}

// A soft five-armed star, one arm straight up.
std::vector<Vec2> star(float inner, float outer) {
  return polar([inner, outer](float t) {
    float w = 0.5f + 0.5f * std::cos(5 * (t - kPi / 2));
    return inner + (outer - inner) * std::pow(w, 1.6f);
  });
}

// A hexagon with rounded corners, flat top and bottom; `apothem` from the centre to a side.
std::vector<Vec2> hexagon(float apothem, float round) {
  auto distance = [apothem, round](Vec2 p) {
    const float kx = -0.8660254f, ky = 0.5f, kz = 0.57735027f;
    const float r = apothem - round;
    p = {std::fabs(p.x), std::fabs(p.y)};
    float d = 2 * std::min(kx * p.x + ky * p.y, 0.0f);
    p = {p.x - d * kx, p.y - d * ky};
    Vec2 q{p.x - std::clamp(p.x, -kz * r, kz * r), p.y - r};
    return (q.y < 0 ? -q.length() : q.length()) - round;
  };
  return polar([&distance](float a) {
    Vec2 dir{std::cos(a), std::sin(a)};
    float lo = 0, hi = 4;
    for (int step = 0; step < 40; ++step) {
      float mid = (lo + hi) / 2;
      if (distance(dir * mid) < 0) lo = mid;
      else hi = mid;
    }
    return lo;
  });
}

// Bubbles on a lattice (rows `rowStep` apart, odd rows shifted by `shift`), kept where the
// bubble and the frame leave room.
Design layout(std::string name, std::vector<Vec2> outline, float rowStep, float shift, Vec2 origin, Bands bands,
              std::vector<Color> palette, Color frame) {
  Design d;
  d.name = std::move(name);
  d.outline = std::move(outline);
  d.palette = std::move(palette);
  d.frame = frame;
  d.sheet = d.palette[d.palette.size() > 1 ? 1 : 0];
  d.origin = origin;
  d.rowStep = rowStep;
  d.shift = shift;
  const float room = kBubbleRadius + kLip + kRimInset + kRimRadius - 0.03f;
  for (int row = -8; row <= 8; ++row) {
    for (int col = -8; col <= 8; ++col) {
      Vec2 p{origin.x + static_cast<float>(col) * kPitch + ((row & 1) ? shift : 0.0f),
             origin.y + static_cast<float>(row) * rowStep};
      if (insideDistance(d.outline, p) >= room) d.bubbles.push_back(p);
    }
  }
  d.bands = bands;
  d.top = -1e9f;
  d.bottom = 1e9f;
  for (Vec2 b : d.bubbles) {
    d.top = std::max(d.top, b.y);
    d.bottom = std::min(d.bottom, b.y);
  }
  for (Vec2 b : d.bubbles) d.band.push_back(bandAt(d, b));
  return d;
}

std::vector<Design> make() {
  const float hexRow = kPitch * 0.8660254f;
  std::vector<Design> all;
  // A rainbow of soft rows on a rounded square: the classic.
  all.push_back(layout("Rainbow", squircle(1.72f, 4.0f), kPitch, 0, {kPitch / 2, kPitch / 2}, Bands::Rows,
                       {{0.96f, 0.62f, 0.66f, 1},
                        {0.99f, 0.76f, 0.58f, 1},
                        {0.98f, 0.90f, 0.60f, 1},
                        {0.66f, 0.87f, 0.70f, 1},
                        {0.60f, 0.79f, 0.95f, 1},
                        {0.77f, 0.68f, 0.94f, 1}},
                       {0.98f, 0.96f, 0.94f, 1}));
  // A rose heart, packed like a honeycomb.
  all.push_back(layout("Heart", heart(3.9f), hexRow, kPitch / 2, {0, 0}, Bands::Rows,
                       {{0.99f, 0.80f, 0.85f, 1}, {0.98f, 0.68f, 0.76f, 1}, {0.95f, 0.56f, 0.67f, 1},
                        {0.98f, 0.68f, 0.76f, 1}},
                       {0.93f, 0.50f, 0.62f, 1}));
  // Sea-glass rings on a round board.
  all.push_back(layout("Ocean", polar([](float) { return 1.82f; }), hexRow, kPitch / 2, {0, 0}, Bands::Rings,
                       {{0.98f, 0.95f, 0.86f, 1}, {0.62f, 0.86f, 0.84f, 1}, {0.52f, 0.74f, 0.88f, 1},
                        {0.64f, 0.66f, 0.91f, 1}},
                       {0.40f, 0.62f, 0.78f, 1}));
  // A lavender star with a golden heart.
  all.push_back(layout("Star", star(1.32f, 2.15f), hexRow, kPitch / 2, {0, 0.06f}, Bands::Rings,
                       {{1.00f, 0.86f, 0.52f, 1}, {0.83f, 0.74f, 0.96f, 1}, {0.70f, 0.62f, 0.93f, 1},
                        {0.62f, 0.54f, 0.88f, 1}},
                       {0.99f, 0.80f, 0.48f, 1}));
  // Honey on a hexagon.
  all.push_back(layout("Honey", hexagon(1.8f, 0.3f), hexRow, kPitch / 2, {0, 0}, Bands::Rings,
                       {{1.00f, 0.92f, 0.66f, 1}, {1.00f, 0.83f, 0.50f, 1}, {0.98f, 0.73f, 0.42f, 1},
                        {0.96f, 0.64f, 0.38f, 1}},
                       {0.86f, 0.58f, 0.34f, 1}));
  return all;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b, Vec2* nearest) {
  Vec2 ab = b - a;
  float len = ab.sqrMagnitude();
  float t = len > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len, 0.0f, 1.0f) : 0.0f;
  Vec2 q = a + ab * t;
  if (nearest) *nearest = q;
  return (p - q).length();
}

}  // namespace

const std::vector<Design>& designs() {
  static const std::vector<Design> all = make();
  return all;
}

int bandAt(const Design& d, Vec2 p) {
  const int n = static_cast<int>(d.palette.size());
  int band = 0;
  if (d.bands == Bands::Rows) {
    // The sheet above the top row and below the bottom one takes the colour of that row.
    float y = std::clamp(p.y, d.bottom, d.top);
    band = static_cast<int>(std::lround((d.top - y) / d.rowStep));
  } else {
    band = static_cast<int>(std::lround(p.length() / kPitch));
  }
  return ((band % n) + n) % n;
}

float insideDistance(const std::vector<Vec2>& outline, Vec2 p) {
  float best = std::numeric_limits<float>::max();
  bool inside = false;
  const size_t n = outline.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vec2 a = outline[i], b = outline[j];
    best = std::min(best, segmentDistance(p, a, b, nullptr));
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? best : -best;
}

Vec2 nearestOnOutline(const std::vector<Vec2>& outline, Vec2 p) {
  float best = std::numeric_limits<float>::max();
  Vec2 out = p;
  const size_t n = outline.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vec2 q;
    float d = segmentDistance(p, outline[i], outline[j], &q);
    if (d < best) {
      best = d;
      out = q;
    }
  }
  return out;
}

}  // namespace calmora::popit
