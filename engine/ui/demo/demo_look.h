/*
 * Supplies the colours, font sizes, dimensions and widget looks that the demo screens are built
 * from. Palette, FontSizes and Metrics hold the raw numbers as default member values, and the
 * functions below combine them into the look structs passed to the widget makers, so changing one
 * palette colour reaches each look that uses it.
 */
#pragma once
// The galleries' own plain look: cool greys with one blue accent, the engine's shapes, and the
// sizes of a 1080 x 1920 reference canvas. Games bring their own look.
#include "engine/core/math/color.h"
#include "engine/ui/widgets.h"

namespace eng::ui::demo_look {

struct Palette {
  Color background{0.930f, 0.940f, 0.955f, 1};
  Color surface{0.990f, 0.992f, 1.0f, 1};
  Color surfaceAlt{0.875f, 0.895f, 0.925f, 1};
  Color ink{0.150f, 0.170f, 0.200f, 1};
  Color inkSoft{0.340f, 0.370f, 0.420f, 1};
  Color accent{0.230f, 0.420f, 0.720f, 1};
  Color accentSoft{0.800f, 0.860f, 0.950f, 1};
  Color sky{0.780f, 0.860f, 0.950f, 1};
  Color mint{0.760f, 0.900f, 0.840f, 1};
  Color lavender{0.850f, 0.830f, 0.950f, 1};
  Color peach{0.970f, 0.840f, 0.770f, 1};
  Color butter{0.960f, 0.920f, 0.720f, 1};
  Color shadow{0.10f, 0.14f, 0.22f, 0.16f};
};

struct FontSizes {
  float display = 76, title = 56, body = 34, caption = 27;
};

struct Metrics {
  float radius = 40, radiusSmall = 24, buttonHeight = 112, columnWidth = 1080;
};

// One constant instance shared by all callers. The reference stays valid until the program exits,
// while fonts() and metrics() return fresh copies.
inline const Palette& palette() {
  static const Palette p;
  return p;
}
inline FontSizes fonts() { return {}; }
inline Metrics metrics() { return {}; }

enum class ButtonStyle { Primary, Soft, Quiet };
inline Color buttonFill(ButtonStyle s) {
  return s == ButtonStyle::Primary ? palette().accent : s == ButtonStyle::Soft ? palette().accentSoft : palette().surfaceAlt;
}
// White goes only on the accent fill; the two paler fills take the dark ink to keep the label
// readable.
inline Color buttonInk(ButtonStyle s) { return s == ButtonStyle::Primary ? Color::white() : palette().ink; }
inline ColorBlock buttonColors() { return {}; }
inline ButtonLook button(ButtonStyle s) { return {buttonFill(s), buttonInk(s), 36, {420, metrics().buttonHeight}, {}}; }
inline ShadowLook shadow() { return {palette().shadow, 22, 10}; }
inline SliderLook slider() { return {palette().surfaceAlt, palette().accent, palette().surface, {palette().shadow, 10, 3, 2.5f}, {}}; }
inline ToggleLook toggle() { return {palette().surfaceAlt, palette().accent, palette().surface, {}}; }
inline const std::shared_ptr<Sprite>& circle() { return shapes::circle(); }

}  // namespace eng::ui::demo_look
