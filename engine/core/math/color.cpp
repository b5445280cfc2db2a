/*
 * Converts colours between float channels, bytes, hex text and HSV, and between linear and sRGB
 * values. Hex parsing and printing both go through Color32, so they work in steps of 1/255.
 */
#include "engine/core/math/color.h"

#include <cmath>

#include "engine/core/math/angles.h"

namespace eng {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

float linearToGamma(float v) {
  if (v <= 0.0031308f) return v * 12.92f;
  return 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}
float gammaToLinear(float v) {
  if (v <= 0.04045f) return v / 12.92f;
  return std::pow((v + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

std::optional<Color> Color::parseHex(std::string_view s) {
  if (!s.empty() && s.front() == '#') s.remove_prefix(1);
  int digits[8];
  // Checking the length before the loop keeps writes inside digits[8].
  if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return std::nullopt;
  for (size_t i = 0; i < s.size(); ++i) {
    digits[i] = hexDigit(s[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  Color32 c;
  if (s.size() <= 4) {
    // Multiplying by 17 doubles a hex digit: 8 becomes 0x88 (136) and F becomes 255.
    auto twice = [&](int i) { return static_cast<uint8_t>(digits[i] * 17); };
    c = {twice(0), twice(1), twice(2), s.size() == 4 ? twice(3) : uint8_t(255)};
  } else {
    auto pair = [&](int i) { return static_cast<uint8_t>(digits[i] * 16 + digits[i + 1]); };
    c = {pair(0), pair(2), pair(4), s.size() == 8 ? pair(6) : uint8_t(255)};
  }
  return c.toColor();
}

Color Color::fromHex(std::string_view text, Color fallback) { return parseHex(text).value_or(fallback); }

std::string Color::toHex(bool withAlpha) const {
  static constexpr char kHex[] = "0123456789ABCDEF";
  Color32 c = Color32::fromColor(*this);
  std::string out = "#";
  for (uint8_t v : {c.r, c.g, c.b}) {
    out += kHex[v >> 4];
    out += kHex[v & 15];
  }
  if (withAlpha) {
    out += kHex[c.a >> 4];
    out += kHex[c.a & 15];
  }
  return out;
}

Color Color::toLinear() const { return {gammaToLinear(r), gammaToLinear(g), gammaToLinear(b), a}; }
Color Color::toGamma() const { return {linearToGamma(r), linearToGamma(g), linearToGamma(b), a}; }

void rgbToHsv(Color c, float& h, float& s, float& v) {
  float mx = std::fmax(c.r, std::fmax(c.g, c.b));
  float mn = std::fmin(c.r, std::fmin(c.g, c.b));
  float d = mx - mn;
  v = mx;
  // Black has no maximum to divide by, so its saturation is 0.
  s = mx > 0 ? d / mx : 0;
  if (d <= 0) {
    h = 0;
    return;
  }
  float hh;
  if (mx == c.r) hh = (c.g - c.b) / d;              // between yellow and magenta
  else if (mx == c.g) hh = 2.0f + (c.b - c.r) / d;  // between cyan and yellow
  else hh = 4.0f + (c.r - c.g) / d;                 // between magenta and cyan
  hh /= 6.0f;
  // Reds leaning to blue come out negative and wrap round: (1, 0, 0.5) gives -0.083, then about
  // 0.917.
  if (hh < 0) hh += 1.0f;
  h = hh >= 1.0f ? 0.0f : hh;
}

Color Color::hsvToRgb(float h, float s, float v) {
  if (s <= 0) return {v, v, v, 1};
  h = repeat(h, 1.0f) * 6.0f;
  // repeat() may return its upper limit through rounding; that is the same hue as 0.
  if (h >= 6.0f) h = 0;
  int i = static_cast<int>(std::floor(h));
  float f = h - i;
  // i picks one of six hue sectors and f is the position within it. Hue 0.25 at full s and v gives
  // i = 1, f = 0.5, q = 0.5 and so (0.5, 1, 0).
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

Color32 Color32::fromColor(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

Color32 lerp(Color32 x, Color32 y, float t) {
  t = clamp01(t);
  // The subtraction is done in int, so falling channels work. The cast truncates, unlike toByte():
  // halfway from 0 to 255 is 127.
  auto l = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(p + (q - p) * t); };
  return {l(x.r, y.r), l(x.g, y.g), l(x.b, y.b), l(x.a, y.a)};
}

}  // namespace eng
