/*
 * Builds ready-made UI objects by creating a scene object under a parent, giving it a
 * RectTransform and adding and setting up its components. The larger builders stack the smaller
 * ones: makeButton, for one, puts a Button on a makeImage background and a makeLabel child inside
 * it. Children are created in paint order, since siblings later in the hierarchy draw on top. The
 * references returned belong to objects in the current world, so a world has to be current during
 * the call and the references last no longer than their objects.
 */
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
// The layer is copied once, at creation; moving the parent to another layer later does not pass
// through here.
GameObject& newObject(std::string name, Transform* parent) {
  GameObject& go = World::current()->createObject(std::move(name), parent);
  if (parent) go.setLayer(parent->gameObject().layer());
  return go;
}
}  // namespace

// Scaler settings come from the options along with the canvas's own. With no parent the object is
// created at the top of the world and keeps its default layer.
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

// With pivot and anchor at the same fraction, the position is the gap between matching edges:
// anchor {1, 0.5} and position {-8, 0} put the right edge 8 units inside the parent's right edge,
// centred vertically.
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

namespace {
void addShadow(GameObject& go, const ShadowLook& look) {
  auto& s = go.addComponent<SoftShadow>();
  s.sprite = shapes::shadow();
  s.color = look.color;
  s.spread = look.spread;
  // The look counts its offset downwards while y grows upwards, hence the sign: 10 becomes -10.
  s.offset = {0, -look.offset};
  s.pixelsPerUnit = look.pixelsPerUnit;
}
}  // namespace

// The corners come from one shared rounded sprite, drawn sliced; the radius only changes the scale
// of its borders, so panels of different radius can still share a texture.
Image& makePanel(std::string name, Transform& parent, Color color, float radius, const std::optional<ShadowLook>& shadow) {
  Image& img = makeImage(std::move(name), parent, color, shapes::rounded());
  img.type = Image::Type::Sliced;
  img.pixelsPerUnitMultiplier = shapes::radiusMultiplier(radius);
  if (shadow) addShadow(img.gameObject(), *shadow);
  return img;
}

Text& makeLabel(std::string name, Transform& parent, std::string_view text, float size, Color color, TextAnchor align) {
  RectTransform& rt = makeRect(std::move(name), parent);
  auto& t = rt.gameObject().addComponent<Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(color);
  t.setAlignment(align);
  // Labels let presses through to what lies behind them, such as the background of a button.
  t.raycastTarget = false;
  return t;
}

// The Button sits on the background object, which carries the given name and takes the presses.
// The label stretches over it, so a later change of the button's size keeps the text centred.
Button& makeButton(std::string name, Transform& parent, std::string_view label, const ButtonLook& look) {
  Image& bg = makeImage(std::move(name), parent, look.fill, shapes::pill());
  bg.type = Image::Type::Sliced;
  bg.pixelsPerUnitMultiplier = 1.1f;
  bg.rectTransform()->setSizeDelta(look.size);
  auto& b = bg.gameObject().addComponent<Button>();
  b.colors = look.colors;
  b.transition = Selectable::Transition::TintAndScale;
  b.pressedScale = 0.96f;
  Text& t = makeLabel("Label", bg.transform(), label, look.textSize, look.ink, TextAnchor::MiddleCenter);
  t.rectTransform()->stretchToParent();
  return b;
}

// Nests the parts as root, then Track, then two stretched areas holding Fill and Handle. The
// Slider sits on the root and gets the fill and handle rectangles to drive; the handle is also the
// graphic that shows its state colours.
Slider& makeSlider(std::string name, Transform& parent, const SliderLook& look, float min, float max, float value) {
  RectTransform& root = makeRect(std::move(name), parent);
  root.setSizeDelta({600, 64});
  // A clear hit area the height of the handle, so the whole row takes presses.
  auto& hit = root.gameObject().addComponent<Image>();
  hit.setSprite(shapes::white());
  hit.setColor(Color::clear());
  Image& track = makeImage("Track", root.transform(), look.track, shapes::pill());
  track.type = Image::Type::Sliced;
  track.pixelsPerUnitMultiplier = 4;
  track.raycastTarget = false;
  RectTransform& tr = *track.rectTransform();
  tr.setAnchors({0, 0.5f}, {1, 0.5f});
  // The anchors span the parent's width, so this width is relative: -32 in a 600 wide root gives a
  // track of 568, with 16 free at each end for the handle to overhang. The height of 20 is
  // absolute.
  tr.setSizeDelta({-32, 20});
  RectTransform& fillArea = makeRect("Fill Area", tr.transform());
  fillArea.stretchToParent();
  Image& fill = makeImage("Fill", fillArea.transform(), look.fill, shapes::pill());
  fill.type = Image::Type::Sliced;
  fill.pixelsPerUnitMultiplier = 4;
  fill.raycastTarget = false;
  fill.rectTransform()->setSizeDelta({0, 0});
  RectTransform& handleArea = makeRect("Handle Area", tr.transform());
  handleArea.stretchToParent();
  Image& handle = makeImage("Handle", handleArea.transform(), look.handle, shapes::circle());
  handle.rectTransform()->setSizeDelta({56, 36});
  addShadow(handle.gameObject(), look.handleShadow);
  auto& s = root.gameObject().addComponent<Slider>();
  s.fillRect = fill.rectTransform();
  s.handleRect = handle.rectTransform();
  s.targetGraphic = &handle;
  s.colors = look.colors;
  // The range goes in before the value, so that the value is applied with the caller's limits
  // already in place.
  s.setMinValue(min);
  s.setMaxValue(max);
  s.setValue(value);
  return s;
}

// The knob is a pill over the whole track with a dot of its own on the right. When it shows, it
// covers the track and the left "Off Dot", which was created earlier and so lies beneath; when it
// is hidden, the track and left dot appear. Only the background takes presses.
Toggle& makeToggle(std::string name, Transform& parent, const ToggleLook& look, bool on) {
  Image& bg = makeImage(std::move(name), parent, look.track, shapes::pill());
  bg.type = Image::Type::Sliced;
  bg.pixelsPerUnitMultiplier = 2;
  bg.rectTransform()->setSizeDelta({120, 68});
  Image& off = makeImage("Off Dot", bg.transform(), look.dot, shapes::circle());
  off.raycastTarget = false;
  // In a 120 by 68 track this dot spans 8 to 60 across and leaves 8 above and below; the knob's
  // dot mirrors it at 60 to 112.
  placeAt(*off.rectTransform(), {0, 0.5f}, {8, 0}, {52, 52});
  Image& knob = makeImage("Knob", bg.transform(), look.knob, shapes::pill());
  knob.type = Image::Type::Sliced;
  knob.pixelsPerUnitMultiplier = 2;
  knob.raycastTarget = false;
  knob.rectTransform()->stretchToParent(0);
  Image& dot = makeImage("Dot", knob.transform(), look.dot, shapes::circle());
  dot.raycastTarget = false;
  placeAt(*dot.rectTransform(), {1, 0.5f}, {-8, 0}, {52, 52});
  auto& t = bg.gameObject().addComponent<Toggle>();
  t.graphic = &knob;
  t.colors = look.colors;
  // The starting state is set without a notification, as it is not a change made by the user.
  t.setIsOnWithoutNotify(on);
  return t;
}

// The ScrollView sits on the root, the mask on the viewport and the items go under the content.
// Scrolling is set for one axis only, and the same flag picks the edge the content hangs from.
ScrollParts makeScrollView(std::string name, Transform& parent, bool vertical) {
  RectTransform& root = makeRect(std::move(name), parent);
  // A clear background so presses between items still start a drag.
  auto& bg = root.gameObject().addComponent<Image>();
  bg.setSprite(shapes::white());
  bg.setColor(Color::clear());
  RectTransform& vp = makeRect("Viewport", root.transform());
  vp.stretchToParent();
  vp.gameObject().addComponent<RectMask>();
  RectTransform& content = makeRect("Content", vp.transform());
  // Vertical content spans the viewport's width and has its pivot on the top edge, so added height
  // extends it downwards and the first item stays put. The other branch does the same from the
  // left edge. Its length along the scroll axis starts at zero and has to be set once items are
  // added.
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
