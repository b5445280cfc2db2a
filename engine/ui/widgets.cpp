#include "engine/ui/widgets.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/soft_shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace eng::ui {

namespace {
GameObject& newObject(std::string name, Transform* parent) {
  GameObject& go = World::current()->createObject(std::move(name), parent);
  if (parent) go.setLayer(parent->gameObject().layer());
  return go;
}
}  // namespace

Canvas& makeCanvas(std::string name, const CanvasOptions& o, Transform* parent) {
  GameObject& go = newObject(std::move(name), parent);
  rectOf(go);
  auto& scaler = go.addComponent<CanvasScaler>();
  scaler.scaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = o.reference;
  scaler.setMatchWidthOrHeight(o.match);
  scaler.wideReference = o.wideReference;
  auto& c = go.addComponent<Canvas>();
  c.renderMode = o.mode;
  c.worldCamera = o.camera;
  c.planeDistance = o.planeDistance;
  c.sortingOrder = o.sortingOrder;
  return c;
}

RectTransform& makeRect(std::string name, Transform& parent) { return rectOf(newObject(std::move(name), &parent)); }

RectTransform& placeAt(RectTransform& rt, Vec2 anchor, Vec2 position, Vec2 size) {
  rt.setAnchors(anchor, anchor);
  rt.setPivot(anchor);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(position);
  return rt;
}

Image& makeImage(std::string name, Transform& parent, Color color, std::shared_ptr<Sprite> sprite) {
  RectTransform& rt = makeRect(std::move(name), parent);
  auto& img = rt.gameObject().addComponent<Image>();
  img.setSprite(std::move(sprite));
  img.setColor(color);
  return img;
}

Image& makePanel(std::string name, Transform& parent, Color color, float radius, bool shadow) {
  Image& img = makeImage(std::move(name), parent, color, theme::rounded());
  img.type = Image::Type::Sliced;
  img.pixelsPerUnitMultiplier = theme::radiusMultiplier(radius);
  if (shadow) {
    auto& s = img.gameObject().addComponent<SoftShadow>();
    s.sprite = theme::shadow();
    s.color = theme::palette().shadow;
    s.spread = theme::metrics().shadowSpread;
    s.offset = {0, -theme::metrics().shadowOffset};
  }
  return img;
}

Text& makeLabel(std::string name, Transform& parent, std::string_view text, float size, Color color, TextAnchor align) {
  RectTransform& rt = makeRect(std::move(name), parent);
  auto& t = rt.gameObject().addComponent<Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(color);
  t.setAlignment(align);
  t.raycastTarget = false;
  return t;
}

Button& makeButton(std::string name, Transform& parent, std::string_view label, theme::ButtonStyle style) {
  Image& bg = makeImage(std::move(name), parent, theme::buttonFill(style), theme::pill());
  bg.type = Image::Type::Sliced;
  bg.pixelsPerUnitMultiplier = 1.1f;
  bg.rectTransform()->setSizeDelta({420, theme::metrics().buttonHeight});
  auto& b = bg.gameObject().addComponent<Button>();
  b.colors = theme::buttonColors();
  b.transition = Selectable::Transition::TintAndScale;
  b.pressedScale = 0.96f;
  Text& t = makeLabel("Label", bg.transform(), label, theme::fonts().button, theme::buttonInk(style),
                      TextAnchor::MiddleCenter);
  t.rectTransform()->stretchToParent();
  return b;
}

Slider& makeSlider(std::string name, Transform& parent, float min, float max, float value) {
  RectTransform& root = makeRect(std::move(name), parent);
  root.setSizeDelta({600, 64});
  // A clear hit area the height of the handle, so the whole row takes presses.
  auto& hit = root.gameObject().addComponent<Image>();
  hit.setSprite(theme::white());
  hit.setColor(Color::clear());
  Image& track = makeImage("Track", root.transform(), theme::palette().surfaceAlt, theme::pill());
  track.type = Image::Type::Sliced;
  track.pixelsPerUnitMultiplier = 4;
  track.raycastTarget = false;
  RectTransform& tr = *track.rectTransform();
  tr.setAnchors({0, 0.5f}, {1, 0.5f});
  tr.setSizeDelta({-32, 20});
  RectTransform& fillArea = makeRect("Fill Area", tr.transform());
  fillArea.stretchToParent();
  Image& fill = makeImage("Fill", fillArea.transform(), theme::palette().accent, theme::pill());
  fill.type = Image::Type::Sliced;
  fill.pixelsPerUnitMultiplier = 4;
  fill.raycastTarget = false;
  fill.rectTransform()->setSizeDelta({0, 0});
  RectTransform& handleArea = makeRect("Handle Area", tr.transform());
  handleArea.stretchToParent();
  Image& handle = makeImage("Handle", handleArea.transform(), theme::palette().surface, theme::circle());
  handle.rectTransform()->setSizeDelta({56, 36});
  auto& sh = handle.gameObject().addComponent<SoftShadow>();
  sh.sprite = theme::shadow();
  sh.color = theme::palette().shadow;
  sh.spread = 10;
  sh.offset = {0, -3};
  sh.pixelsPerUnit = 2.5f;
  auto& s = root.gameObject().addComponent<Slider>();
  s.fillRect = fill.rectTransform();
  s.handleRect = handle.rectTransform();
  s.targetGraphic = &handle;
  s.colors = theme::buttonColors();
  s.setMinValue(min);
  s.setMaxValue(max);
  s.setValue(value);
  return s;
}

Toggle& makeToggle(std::string name, Transform& parent, bool on) {
  Image& bg = makeImage(std::move(name), parent, theme::palette().surfaceAlt, theme::pill());
  bg.type = Image::Type::Sliced;
  bg.pixelsPerUnitMultiplier = 2;
  bg.rectTransform()->setSizeDelta({120, 68});
  Image& off = makeImage("Off Dot", bg.transform(), theme::palette().surface, theme::circle());
  off.raycastTarget = false;
  placeAt(*off.rectTransform(), {0, 0.5f}, {8, 0}, {52, 52});
  Image& knob = makeImage("Knob", bg.transform(), theme::palette().accent, theme::pill());
  knob.type = Image::Type::Sliced;
  knob.pixelsPerUnitMultiplier = 2;
  knob.raycastTarget = false;
  knob.rectTransform()->stretchToParent(0);
  Image& dot = makeImage("Dot", knob.transform(), theme::palette().surface, theme::circle());
  dot.raycastTarget = false;
  placeAt(*dot.rectTransform(), {1, 0.5f}, {-8, 0}, {52, 52});
  auto& t = bg.gameObject().addComponent<Toggle>();
  t.graphic = &knob;
  t.colors = theme::buttonColors();
  t.setIsOnWithoutNotify(on);
  return t;
}

ScrollParts makeScrollView(std::string name, Transform& parent, bool vertical) {
  RectTransform& root = makeRect(std::move(name), parent);
  // A clear background so presses between items still start a drag.
  auto& bg = root.gameObject().addComponent<Image>();
  bg.setSprite(theme::white());
  bg.setColor(Color::clear());
  RectTransform& vp = makeRect("Viewport", root.transform());
  vp.stretchToParent();
  vp.gameObject().addComponent<RectMask>();
  RectTransform& content = makeRect("Content", vp.transform());
  if (vertical) {
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.setSizeDelta({0, 0});
  } else {
    content.setAnchors({0, 0}, {0, 1});
    content.setPivot({0, 0.5f});
    content.setSizeDelta({0, 0});
  }
  content.setAnchoredPosition({0, 0});
  auto& sv = root.gameObject().addComponent<ScrollView>();
  sv.content = &content;
  sv.viewport = &vp;
  sv.vertical = vertical;
  sv.horizontal = !vertical;
  return {sv, vp, content};
}

}  // namespace eng::ui
