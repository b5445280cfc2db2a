#pragma once
// Builders for screens: a canvas, rounded panels with shadows, labels, buttons, sliders, toggles
// and scroll views. Each returns the main component; its object carries the name given, so
// scripts can press buttons by name. Colours and sizes come in as looks; the defaults are plain
// greys, for tools and tests that have no look of their own.
#include "engine/render/components/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/shapes.h"
#include "engine/ui/ui_types.h"

#include <optional>
#include <string>

namespace eng::ui {

class Button;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class Toggle;

struct CanvasOptions {
  RenderMode mode = RenderMode::ScreenSpaceOverlay;
  Camera* camera = nullptr;   // camera canvases
  float planeDistance = 100;
  int sortingOrder = 0;
  Vec2 reference{1080, 1920};
  float match = 0.5f;
  Vec2 wideReference{0, 0};  // used by Expand canvases in wide windows (zero: none)
};

struct ShadowLook {
  Color color{0, 0, 0, 0.15f};
  float spread = 22;
  float offset = 10;  // downwards
  float pixelsPerUnit = 1;
};

struct ButtonLook {
  Color fill{0.85f, 0.85f, 0.85f, 1};
  Color ink{0.1f, 0.1f, 0.1f, 1};
  float textSize = 36;
  Vec2 size{420, 112};
  ColorBlock colors;
};

struct SliderLook {
  Color track{0.85f, 0.85f, 0.85f, 1};
  Color fill{0.45f, 0.45f, 0.45f, 1};
  Color handle = Color::white();
  ShadowLook handleShadow{{0, 0, 0, 0.15f}, 10, 3, 2.5f};
  ColorBlock colors;
};

struct ToggleLook {
  Color track{0.85f, 0.85f, 0.85f, 1};
  Color knob{0.45f, 0.45f, 0.45f, 1};
  Color dot = Color::white();
  ColorBlock colors;
};

Canvas& makeCanvas(std::string name, const CanvasOptions& options = {}, Transform* parent = nullptr);
// A bare UI object (a RectTransform) under `parent`.
RectTransform& makeRect(std::string name, Transform& parent);
// Anchors collapsed at `anchor` (pivot too), placed at `position` from it with `size`.
RectTransform& placeAt(RectTransform& rt, Vec2 anchor, Vec2 position, Vec2 size);

Image& makeImage(std::string name, Transform& parent, Color color, std::shared_ptr<Sprite> sprite = shapes::white());
// A rounded panel, with a soft shadow when one is given.
Image& makePanel(std::string name, Transform& parent, Color color, float radius,
                 const std::optional<ShadowLook>& shadow = std::nullopt);
Text& makeLabel(std::string name, Transform& parent, std::string_view text, float size, Color color,
                TextAnchor align = TextAnchor::MiddleLeft);
// A pill button with a centred label (child "Label").
Button& makeButton(std::string name, Transform& parent, std::string_view label, const ButtonLook& look = {});
// A track, a fill and a round handle.
Slider& makeSlider(std::string name, Transform& parent, const SliderLook& look = {}, float min = 0, float max = 1,
                   float value = 0);
// A rounded switch with a knob that shows when on.
Toggle& makeToggle(std::string name, Transform& parent, const ToggleLook& look = {}, bool on = false);

struct ScrollParts {
  ScrollView& view;
  RectTransform& viewport;
  RectTransform& content;
};
// A clipped viewport filling the object, with content anchored to the top (vertical) or left.
ScrollParts makeScrollView(std::string name, Transform& parent, bool vertical = true);

}  // namespace eng::ui
