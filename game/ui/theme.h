#pragma once
// The calm look of the hub: soft pastels on warm neutrals with one coral accent, rounded panels
// with soft shadows, a type scale for a 1080 x 1920 reference canvas, and button states. Its
// pictures are the engine's UI shapes, so themed screens batch into few draws.
#include "engine/core/math/color.h"
#include "engine/ui/widgets.h"

#include <vector>

namespace calmora::theme {

using eng::Color;
using eng::Vec2;

struct Palette {
  Color background{0.965f, 0.945f, 0.918f, 1};  // warm cream
  Color backgroundDeep{0.925f, 0.894f, 0.858f, 1};
  Color surface{1.0f, 0.992f, 0.976f, 1};       // cards
  Color surfaceAlt{0.941f, 0.914f, 0.878f, 1};  // wells, tracks
  Color ink{0.243f, 0.227f, 0.224f, 1};         // text
  Color inkSoft{0.400f, 0.370f, 0.350f, 1};      // captions: still readable on every pastel
  Color accent{0.933f, 0.549f, 0.435f, 1};      // coral: the one strong colour
  Color accentDeep{0.740f, 0.330f, 0.230f, 1};  // coral dark enough to carry white text, or be text
  Color accentSoft{0.984f, 0.851f, 0.800f, 1};
  Color mint{0.749f, 0.890f, 0.816f, 1};
  Color sky{0.788f, 0.867f, 0.949f, 1};
  Color lavender{0.851f, 0.816f, 0.941f, 1};
  Color peach{0.973f, 0.827f, 0.753f, 1};
  Color butter{0.965f, 0.906f, 0.690f, 1};
  Color shadow{0.329f, 0.239f, 0.169f, 0.15f};
  Color onAccent{1, 1, 1, 1};
};

struct FontSizes {
  float display = 76;
  float title = 56;
  float heading = 42;
  float body = 34;
  float caption = 27;
  float small = 24;  // the least any text may be: 12 pixels on a half-scale phone
  float button = 36;
};

struct Metrics {
  float radius = 40;       // panels
  float radiusSmall = 24;  // tiles, chips
  float padding = 44;
  float spacing = 28;
  float buttonHeight = 112;
  float shadowSpread = 22;
  float shadowOffset = 10;
  Vec2 reference{1080, 1920};
  float columnWidth = 1080;  // wide windows keep the content in a phone-wide column
  // What a wide window fits instead of the phone reference: 1440 units tall, so text keeps its
  // size in pixels from a 720-pixel-high window up.
  Vec2 wideReference{1920, 1440};
};

const Palette& palette();
const FontSizes& fonts();
const Metrics& metrics();

enum class ButtonStyle { Primary, Soft, Quiet };
Color buttonFill(ButtonStyle s);
Color buttonInk(ButtonStyle s);
// Tints that read as pressed and disabled on any of the fills.
eng::ui::ColorBlock buttonColors();

// The contrast of two opaque colours, from 1 (the same) to 21 (black on white).
float contrastRatio(Color a, Color b);
// Body text wants 4.5:1 against its ground; large text (this size and up, in reference units)
// 3:1.
inline constexpr float kBodyContrast = 4.5f, kLargeContrast = 3.0f;
inline constexpr float kLargeTextSize = 48;
// The text colours the theme puts on its grounds, so a test can hold every pair to its bar.
struct TextPair {
  const char* name;
  Color ink, ground;
  bool large = false;
};
std::vector<TextPair> textPairs();

// The looks the engine's widget builders take.
eng::ui::ButtonLook buttonLook(ButtonStyle s);
eng::ui::SliderLook sliderLook();
eng::ui::ToggleLook toggleLook();
eng::ui::ShadowLook panelShadow();
// A canvas on the phone reference that fits the wide reference in wide windows (with Expand).
eng::ui::CanvasOptions canvasOptions();

}  // namespace calmora::theme
