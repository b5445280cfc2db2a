/*
 * Turns the palette, font sizes and metrics into the looks that the engine's widget builders take.
 * The three tables are constants built on first use, and the functions below read from them, so a
 * changed default in the header reaches the looks that use it. Fill and ink are chosen per button
 * style by one pair of functions, which the button look and the list of contrast pairs share, so
 * the pairs a test checks are the ones buttons wear.
 */
#include "game/ui/theme.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calmora::theme {

const Palette& palette() {
  static const Palette p;
  return p;
}
const FontSizes& fonts() {
  static const FontSizes f;
  return f;
}
const Metrics& metrics() {
  static const Metrics m;
  return m;
}

Color buttonFill(ButtonStyle s) {
  switch (s) {
    case ButtonStyle::Primary: return palette().accentDeep;
    case ButtonStyle::Soft: return palette().accentSoft;
    case ButtonStyle::Quiet: return palette().surfaceAlt;
  }
  // Reached only for a value outside the three enumerators.
  return palette().surface;
}

Color buttonInk(ButtonStyle s) { return s == ButtonStyle::Primary ? palette().onAccent : palette().ink; }

eng::ui::ColorBlock buttonColors() {
  eng::ui::ColorBlock c;
  c.normal = Color::white();
  c.highlighted = {0.97f, 0.97f, 0.97f, 1};
  c.pressed = {0.86f, 0.85f, 0.84f, 1};
  // Disabled keeps normal's white and lowers only the alpha.
  c.disabled = {1, 1, 1, 0.45f};
  c.fadeDuration = 0.08f;
  return c;
}

float contrastRatio(Color a, Color b) {
  // Undoes the sRGB curve first, because the luminance weights apply to linear light. Alpha is
  // ignored, hence opaque colours only.
  auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  auto luminance = [&](Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); };
  float la = luminance(a), lb = luminance(b);
  // With the lighter colour on top the order of the arguments doesn't matter and the ratio never
  // drops below 1. White on black gives 1.05 / 0.05 = 21.
  if (la < lb) std::swap(la, lb);
  return (la + 0.05f) / (lb + 0.05f);
}

std::vector<TextPair> textPairs() {
  const Palette& p = palette();
  std::vector<TextPair> out;
  // Each of these grounds carries both text colours, so it adds two pairs. No pair in this
  // function sets large, so none asks for the lower bar.
  for (auto [name, ground] : {std::pair{"background", p.background}, {"backgroundDeep", p.backgroundDeep},
                              {"surface", p.surface}, {"surfaceAlt", p.surfaceAlt}, {"accentSoft", p.accentSoft},
                              {"peach", p.peach}, {"butter", p.butter}, {"mint", p.mint}, {"sky", p.sky}}) {
    out.push_back({name, p.ink, ground});
    out.push_back({name, p.inkSoft, ground});
  }
  out.push_back({"lavender", p.ink, p.lavender});
  out.push_back({"surface", p.accentDeep, p.surface});
  for (auto style : {ButtonStyle::Primary, ButtonStyle::Soft, ButtonStyle::Quiet})
    out.push_back({"button", buttonInk(style), buttonFill(style)});
  return out;
}

eng::ui::ButtonLook buttonLook(ButtonStyle s) {
  eng::ui::ButtonLook look;
  look.fill = buttonFill(s);
  look.ink = buttonInk(s);
  look.textSize = fonts().button;
  look.size = {420, metrics().buttonHeight};
  look.colors = buttonColors();
  return look;
}

eng::ui::SliderLook sliderLook() {
  eng::ui::SliderLook look;
  look.track = palette().surfaceAlt;
  look.fill = palette().accent;
  look.handle = palette().surface;
  look.handleShadow = {palette().shadow, 10, 3, 2.5f};
  look.colors = buttonColors();
  return look;
}

eng::ui::ToggleLook toggleLook() {
  eng::ui::ToggleLook look;
  look.track = palette().surfaceAlt;
  look.knob = palette().accent;
  look.dot = palette().surface;
  look.colors = buttonColors();
  return look;
}

eng::ui::ShadowLook panelShadow() { return {palette().shadow, metrics().shadowSpread, metrics().shadowOffset}; }

eng::ui::CanvasOptions canvasOptions() {
  eng::ui::CanvasOptions o;
  o.reference = metrics().reference;
  o.wideReference = metrics().wideReference;
  return o;
}

}  // namespace calmora::theme
