#pragma once
// Linear float colour (r, g, b, a in 0..1, not clamped) and 8-bit Color32.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/vec4.h"

namespace eng {

struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }

  // "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA" (hex digits of either case; the '#' is optional).
  static std::optional<Color> parseHex(std::string_view text);
  // parseHex, or `fallback` when the text is not a colour.
  static Color fromHex(std::string_view text, Color fallback = black());
  // h, s, v in 0..1 (h wraps). Alpha 1.
  static Color hsvToRgb(float h, float s, float v);

  constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

  // "#RRGGBB" or "#RRGGBBAA" (uppercase), channels clamped and rounded.
  std::string toHex(bool withAlpha = true) const;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
  // sRGB transfer functions (exact piecewise curve); alpha untouched.
  Color toLinear() const;
  Color toGamma() const;
  constexpr Vec4 toVec4() const { return {r, g, b, a}; }
  static constexpr Color fromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
};

// h, s, v in 0..1.
void rgbToHsv(Color c, float& h, float& s, float& v);
inline Color hsvToRgb(float h, float s, float v) { return Color::hsvToRgb(h, s, v); }

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, Color x) { return x * s; }
constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
constexpr Color& operator+=(Color& x, Color y) { return x = x + y; }
constexpr Color& operator*=(Color& x, Color y) { return x = x * y; }
// Approximate, like the vectors (squared distance as a Vec4 below 1e-10).
constexpr bool operator==(Color x, Color y) { return x.toVec4() == y.toVec4(); }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

constexpr Color lerpUnclamped(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
constexpr Color lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t)); }

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  // Channels clamped to 0..1 and rounded to the nearest of 0..255.
  static Color32 fromColor(Color c);
  constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr operator Color() const { return toColor(); }  // NOLINT(google-explicit-constructor)
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }
Color32 lerp(Color32 x, Color32 y, float t);

}  // namespace eng
