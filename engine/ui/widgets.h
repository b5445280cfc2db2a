#pragma once
// Builders for themed screens: a canvas, rounded panels with shadows, labels, buttons, sliders,
// toggles and scroll views. Each returns the main component; its object carries the name given,
// so scripts can press buttons by name.
#include "engine/render/components/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_types.h"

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
  Vec2 wideReference = theme::metrics().wideReference;  // used by Expand canvases in wide windows
};

Canvas& makeCanvas(std::string name, const CanvasOptions& options = {}, Transform* parent = nullptr);
// A bare UI object (a RectTransform) under `parent`.
RectTransform& makeRect(std::string name, Transform& parent);
// Anchors collapsed at `anchor` (pivot too), placed at `position` from it with `size`.
RectTransform& placeAt(RectTransform& rt, Vec2 anchor, Vec2 position, Vec2 size);

Image& makeImage(std::string name, Transform& parent, Color color, std::shared_ptr<Sprite> sprite = theme::white());
// A rounded panel; a soft shadow when `shadow`.
Image& makePanel(std::string name, Transform& parent, Color color, float radius = theme::metrics().radius,
                 bool shadow = true);
Text& makeLabel(std::string name, Transform& parent, std::string_view text, float size = theme::fonts().body,
                Color color = theme::palette().ink, TextAnchor align = TextAnchor::MiddleLeft);
// A pill button with a centred label (child "Label").
Button& makeButton(std::string name, Transform& parent, std::string_view label,
                   theme::ButtonStyle style = theme::ButtonStyle::Primary);
// A track, a fill and a round handle.
Slider& makeSlider(std::string name, Transform& parent, float min = 0, float max = 1, float value = 0);
// A rounded switch with a knob that shows when on.
Toggle& makeToggle(std::string name, Transform& parent, bool on = false);

struct ScrollParts {
  ScrollView& view;
  RectTransform& viewport;
  RectTransform& content;
};
// A clipped viewport filling the object, with content anchored to the top (vertical) or left.
ScrollParts makeScrollView(std::string name, Transform& parent, bool vertical = true);

}  // namespace eng::ui
