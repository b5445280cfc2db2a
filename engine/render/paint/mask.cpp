/*
 * Turns flattened contours into per-pixel coverage and combines the results. A fill adds signed
 * edge contributions to an accumulation buffer and integrates each row from left to right, while a
 * stroke measures the distance from pixel centres to each segment. Both first cut the padded
 * contour bounds to the caller's limit, which fixes the mask's box and storage. The combining
 * operations line up two masks by their device boxes, and blur enlarges the box before filtering.
 * Box and values must change together, because row addresses are derived from both.
 */
#include "engine/render/paint/mask.h"

#include <cmath>

namespace eng::paint {
namespace {

// The bounds start inverted, so contours without points leave x0 > x1 and give an empty box.
// Rounding goes outward after padding: x from 2.3 to 5.1 with pad 1 becomes [1, 7).
IntBox boundsOf(std::span<const Contour> contours, float pad) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Contour& c : contours)
    for (Vec2 p : c.points) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  if (x0 > x1) return {};
  auto lo = [&](float v) { return static_cast<int>(std::floor(std::max(v - pad, -1e6f))); };
  auto hi = [&](float v) { return static_cast<int>(std::ceil(std::min(v + pad, 1e6f))); };
  return {lo(x0), lo(y0), hi(x1), hi(y1)};
}

// Signed-area accumulation of one edge (already clamped to 0 <= x <= w, in box coordinates).
// Each row of `acc` has w + 2 cells; a running sum along the row gives the winding coverage.
void accumulateEdge(std::vector<float>& acc, int w, int h, Vec2 p0, Vec2 p1) {
  // A horizontal edge adds no winding to a row and would divide by zero in the slope below.
  if (p0.y == p1.y) return;
  float dir = 1;
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -1;
  }
  float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  float x = p0.x;
  // Moves x to where the edge crosses y = 0. Starting at y = -2 with slope 0.5, x advances by 1.
  if (p0.y < 0) x -= p0.y * dxdy;
  int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
  int yEnd = std::min(h, static_cast<int>(std::ceil(p1.y)));
  const int stride = w + 2;
  for (int y = yStart; y < yEnd; ++y) {
    float* line = acc.data() + static_cast<std::ptrdiff_t>(y) * stride;
    float fy = static_cast<float>(y);
    // The height of the edge inside this row, below 1 in the rows where it starts or ends.
    float dy = std::min(fy + 1, p1.y) - std::max(fy, p0.y);
    float xnext = x + dxdy * dy;
    float d = dy * dir;
    float x0 = std::min(x, xnext), x1 = std::max(x, xnext);
    // Stepping x row by row can drift slightly past the sides, and an unclamped value could index
    // outside this row's cells.
    x0 = std::clamp(x0, 0.0f, static_cast<float>(w));
    x1 = std::clamp(x1, 0.0f, static_cast<float>(w));
    float x0floor = std::floor(x0);
    int x0i = static_cast<int>(x0floor);
    float x1ceil = std::ceil(x1);
    int x1i = static_cast<int>(x1ceil);
    if (x1i <= x0i + 1) {
      // A vertical edge at x = 2.25 through a full row adds 0.75 to cell 2 and 0.25 to cell 3, so
      // the running sum is 0.75 at pixel 2 and 1 after it. An edge at x = w writes cells w and w +
      // 1, which is why rows have two spare cells.
      float xmf = 0.5f * (x0 + x1) - x0floor;
      line[x0i] += d - d * xmf;
      line[x0i + 1] += d * xmf;
    } else {
      // The edge crosses several pixels, so each cell gets the increase in covered area from the
      // pixel before. From x = 0.5 to 2.5 with d = 1 the cells get 0.0625, 0.4375, 0.4375 and
      // 0.0625. They add up to d, so pixels further right see the full winding.
      float s = 1.0f / (x1 - x0);
      float x0f = x0 - x0floor;
      float a0 = 0.5f * s * (1 - x0f) * (1 - x0f);
      float x1f = x1 - x1ceil + 1;
      float am = 0.5f * s * x1f * x1f;
      line[x0i] += d * a0;
      if (x1i == x0i + 2) {
        line[x0i + 1] += d * (1 - a0 - am);
      } else {
        float a1 = s * (1.5f - x0f);
        line[x0i + 1] += d * (a1 - a0);
        for (int xi = x0i + 2; xi < x1i - 1; ++xi) line[xi] += d * s;
        float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
        line[x1i - 1] += d * (1 - a2 - am);
      }
      line[x1i] += d * am;
    }
    x = xnext;
  }
}

// Splits an edge at the box's left and right sides and flattens the outside parts onto them,
// which keeps the winding of every row right.
void addEdge(std::vector<float>& acc, int w, int h, Vec2 a, Vec2 b) {
  // With w = 10, an edge from (-5, 0) to (15, 20) is cut at t = 0.25 and 0.75, giving a vertical
  // piece on x = 0, the sloped middle and a vertical piece on x = 10. Dropping the left piece
  // would lose winding for the pixels to its right.
  float fw = static_cast<float>(w);
  Vec2 pts[4] = {a, {}, {}, b};
  int n = 1;
  float ts[2];
  int nt = 0;
  if (a.x != b.x) {
    for (float edge : {0.0f, fw}) {
      float t = (edge - a.x) / (b.x - a.x);
      if (t > 0 && t < 1) ts[nt++] = t;
    }
  }
  // An edge running right to left meets the right side first, so the cuts are put in order along
  // the edge.
  if (nt == 2 && ts[0] > ts[1]) std::swap(ts[0], ts[1]);
  for (int i = 0; i < nt; ++i) pts[n++] = a + (b - a) * ts[i];
  pts[n++] = b;
  for (int i = 0; i + 1 < n; ++i) {
    Vec2 p = pts[i], q = pts[i + 1];
    p.x = std::clamp(p.x, 0.0f, fw);
    q.x = std::clamp(q.x, 0.0f, fw);
    accumulateEdge(acc, w, h, p, q);
  }
}

// Clamping t to the segment makes the distance round off past its ends, which produces the round
// caps and joins. A zero invLen2 marks a degenerate segment and gives the distance to point a.
float segmentDistance(Vec2 p, Vec2 a, Vec2 ab, float invLen2) {
  Vec2 ap = p - a;
  float t = invLen2 > 0 ? std::clamp(dot(ap, ab) * invLen2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).length();
}

// One box-filter pass of radius r along a row of n values (zero beyond the ends), src to dst.
void boxRow(const float* src, float* dst, int n, int r, float norm) {
  // The sum covers src[i - r] to src[i + r], cut to the row. The last loop also handles rows
  // shorter than the window. Source and destination must differ, since src[i - r] is still needed
  // after dst[i - r] has been written.
  float sum = 0;
  int head = std::min(r, n - 1);
  for (int i = 0; i <= head; ++i) sum += src[i];
  int i = 0;
  // The window's leading edge is inside the row and its trailing edge has not left it yet.
  for (; i < n && i < r && i + r + 1 < n; ++i) {
    dst[i] = sum * norm;
    sum += src[i + r + 1];
  }
  for (; i + r + 1 < n; ++i) {
    dst[i] = sum * norm;
    sum += src[i + r + 1] - src[i - r];
  }
  for (; i < n; ++i) {
    dst[i] = sum * norm;
    if (i - r >= 0) sum -= src[i - r];
  }
}

// The same down the columns of a w x h block, all columns at once so rows stream through cache.
void boxColumns(const float* src, float* dst, int w, int h, int r, float norm, std::vector<float>& sums) {
  sums.assign(static_cast<std::size_t>(w), 0.0f);
  float* s = sums.data();
  for (int y = 0; y <= std::min(r, h - 1); ++y) {
    const float* row = src + static_cast<std::ptrdiff_t>(y) * w;
    for (int x = 0; x < w; ++x) s[x] += row[x];
  }
  for (int y = 0; y < h; ++y) {
    float* out = dst + static_cast<std::ptrdiff_t>(y) * w;
    for (int x = 0; x < w; ++x) out[x] = s[x] * norm;
    if (y + r + 1 < h) {
      const float* add = src + static_cast<std::ptrdiff_t>(y + r + 1) * w;
      for (int x = 0; x < w; ++x) s[x] += add[x];
    }
    if (y - r >= 0) {
      const float* sub = src + static_cast<std::ptrdiff_t>(y - r) * w;
      for (int x = 0; x < w; ++x) s[x] -= sub[x];
    }
  }
}

}  // namespace

IntBox IntBox::unite(IntBox o) const {
  // An empty box must not take part, or its default corner at 0, 0 would stretch the result to the
  // origin.
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

Mask::Mask(IntBox box) : box_(box.empty() ? IntBox{} : box) {
  values_.assign(static_cast<std::size_t>(box_.width()) * static_cast<std::size_t>(box_.height()), 0.0f);
}

double Mask::area() const {
  double s = 0;
  for (float v : values_) s += v;
  return s;
}

Mask Mask::fill(std::span<const Contour> contours, IntBox limit) {
  // One pixel of padding leaves room around the outline. Contours wholly outside the limit end in
  // an empty mask.
  Mask m(boundsOf(contours, 1).intersect(limit));
  if (m.empty()) return m;
  const int w = m.box_.width(), h = m.box_.height();
  std::vector<float> acc(static_cast<std::size_t>(w + 2) * static_cast<std::size_t>(h), 0.0f);
  Vec2 origin{static_cast<float>(m.box_.x0), static_cast<float>(m.box_.y0)};
  for (const Contour& c : contours) {
    const auto& p = c.points;
    if (p.size() < 2) continue;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) addEdge(acc, w, h, p[i] - origin, p[i + 1] - origin);
    addEdge(acc, w, h, p.back() - origin, p.front() - origin);
  }
  for (int y = 0; y < h; ++y) {
    const float* a = acc.data() + static_cast<std::ptrdiff_t>(y) * (w + 2);
    float* out = m.values_.data() + static_cast<std::ptrdiff_t>(y) * w;
    float sum = 0;
    for (int x = 0; x < w; ++x) {
      // Opposite windings cancel to 0 and make a hole, while two equal ones sum to 2 and are
      // capped at 1. The absolute value makes the contour's direction irrelevant.
      sum += a[x];
      out[x] = std::min(1.0f, std::fabs(sum));
    }
  }
  return m;
}

Mask Mask::stroke(std::span<const Contour> contours, float width, IntBox limit) {
  float hw = std::max(width, 0.0f) * 0.5f;
  Mask m(boundsOf(contours, hw + 1).intersect(limit));
  if (m.empty() || hw <= 0) return m;
  // A stroke thinner than a pixel keeps its full width of coverage and fades instead.
  float fade = std::min(1.0f, hw * 2);
  // For a width of 0.4, r is held at 0.5 and fade is 0.4.
  float r = std::max(hw, 0.5f);
  auto capsule = [&](Vec2 a, Vec2 b) {
    IntBox seg{static_cast<int>(std::floor(std::min(a.x, b.x) - r - 1)),
               static_cast<int>(std::floor(std::min(a.y, b.y) - r - 1)),
               static_cast<int>(std::ceil(std::max(a.x, b.x) + r + 1)),
               static_cast<int>(std::ceil(std::max(a.y, b.y) + r + 1))};
    seg = seg.intersect(m.box_);
    Vec2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    float inv = len2 > 1e-12f ? 1.0f / len2 : 0.0f;
    for (int y = seg.y0; y < seg.y1; ++y) {
      float* row = m.row(y) - m.box_.x0;
      float py = static_cast<float>(y) + 0.5f;
      for (int x = seg.x0; x < seg.x1; ++x) {
        float d = segmentDistance({static_cast<float>(x) + 0.5f, py}, a, ab, inv);
        // Coverage falls from 1 to 0 over one pixel centred on the stroke's edge: with r = 2,
        // distances 1.5, 2 and 2.5 give 1, 0.5 and 0. Keeping the maximum stops overlapping
        // segments from adding up at joints.
        float cov = std::clamp(r - d + 0.5f, 0.0f, 1.0f) * fade;
        if (cov > row[x]) row[x] = cov;
      }
    }
  };
  for (const Contour& c : contours) {
    const auto& p = c.points;
    if (p.empty()) continue;
    // A lone point becomes a round dot.
    if (p.size() == 1) capsule(p[0], p[0]);
    for (std::size_t i = 0; i + 1 < p.size(); ++i) capsule(p[i], p[i + 1]);
    if (c.closed && p.size() > 2) capsule(p.back(), p.front());
  }
  return m;
}

void Mask::unite(const Mask& o) {
  if (o.empty()) return;
  if (empty()) {
    *this = o;
    return;
  }
  IntBox nb = box_.unite(o.box_);
  if (nb.x0 != box_.x0 || nb.y0 != box_.y0 || nb.x1 != box_.x1 || nb.y1 != box_.y1) {
    // The enlarged mask starts at zero, so the area belonging to neither box stays uncovered.
    Mask grown(nb);
    for (int y = box_.y0; y < box_.y1; ++y) std::copy_n(row(y), box_.width(), grown.row(y) + (box_.x0 - nb.x0));
    *this = std::move(grown);
  }
  for (int y = o.box_.y0; y < o.box_.y1; ++y) {
    const float* src = o.row(y);
    float* dst = row(y) + (o.box_.x0 - box_.x0);
    for (int i = 0; i < o.box_.width(); ++i) dst[i] = std::max(dst[i], src[i]);
  }
}

void Mask::intersect(const Mask& o) {
  // Boxes that do not overlap give an inverted box here, which the constructor turns into an empty
  // mask.
  IntBox nb = box_.intersect(o.box_);
  Mask out(nb);
  for (int y = nb.y0; y < nb.y1; ++y) {
    float* dst = out.row(y);
    const float* a = row(y) + (nb.x0 - box_.x0);
    const float* b = o.row(y) + (nb.x0 - o.box_.x0);
    for (int i = 0; i < nb.width(); ++i) dst[i] = a[i] * b[i];
  }
  *this = std::move(out);
}

void Mask::subtract(const Mask& o) {
  IntBox nb = box_.intersect(o.box_);
  // Outside the overlap the other mask is zero, so those values stay as they are and the box is
  // kept.
  for (int y = nb.y0; y < nb.y1; ++y) {
    float* a = row(y) + (nb.x0 - box_.x0);
    const float* b = o.row(y) + (nb.x0 - o.box_.x0);
    for (int i = 0; i < nb.width(); ++i) a[i] *= 1.0f - b[i];
  }
}

void Mask::scale(float s) {
  for (float& v : values_) v = std::clamp(v * s, 0.0f, 1.0f);
}

void Mask::shift(int dx, int dy) {
  // Only the box moves; the values are stored relative to it.
  box_.x0 += dx, box_.x1 += dx;
  box_.y0 += dy, box_.y1 += dy;
}

void Mask::blur(float sigma) {
  if (empty() || sigma <= 0.2f) return;

  // Three box passes of width w have variance 3 (w^2 - 1) / 12 = sigma^2.
  int r = std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) * 0.5f)));
  // Each pass spreads coverage by r pixels, so three need 3 * r on each side. Sigma 2 gives r = 2
  // and a margin of 6.
  Mask out(box_.grown(3 * r));
  for (int y = box_.y0; y < box_.y1; ++y) std::copy_n(row(y), box_.width(), out.row(y) + 3 * r);
  const int w = out.box_.width(), h = out.box_.height();
  const float norm = 1.0f / static_cast<float>(2 * r + 1);
  std::vector<float> tmp(out.values_.size()), sums;
  for (int y = 0; y < h; ++y) {
    float* line = out.values_.data() + static_cast<std::ptrdiff_t>(y) * w;
    float* scratch = tmp.data() + static_cast<std::ptrdiff_t>(y) * w;
    boxRow(line, scratch, w, r, norm);
    boxRow(scratch, line, w, r, norm);
    boxRow(line, scratch, w, r, norm);
  }
  // The row passes end in tmp, and three column passes alternate the buffers so that the result
  // lands in out.
  boxColumns(tmp.data(), out.values_.data(), w, h, r, norm, sums);
  boxColumns(out.values_.data(), tmp.data(), w, h, r, norm, sums);
  boxColumns(tmp.data(), out.values_.data(), w, h, r, norm, sums);
  *this = std::move(out);
}

}  // namespace eng::paint
