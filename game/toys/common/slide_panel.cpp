/*
 * Moves a UI panel between two anchored positions and builds the tab that toggles it.
 * `makeSlidePanel` copies the look into the component, wires the tab's button to `Toggle` and ends
 * with `OnOffScroll(true)`, which places the panel without a tween. A later click goes through
 * `OnOffScroll(false)`, which flips `isOn`, turns the arrow and tweens to the other place.
 * `slideOutPicker` derives a look from the strip's own rect and hands it on to `makeSlidePanel`.
 */
#include "game/toys/common/slide_panel.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/tween/tween_value.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/wide_place.h"
#include "game/audio/button_click_audio.h"
#include "game/audio/sound_library.h"
#include "game/ui/widgets.h"

#include <cmath>

namespace calmora {
namespace {

namespace ui = eng::ui;
namespace paint = eng::paint;

// A chevron pointing up; the tab turns it to point where the panel goes next.
std::shared_ptr<eng::Sprite> chevron() {
  // Painted on the first call; later tabs share the same sprite.
  static std::shared_ptr<eng::Sprite> s = [] {
    auto tex = std::make_shared<eng::Texture2D>(64, 64);
    paint::Painter p(*tex);
    p.clear();
    paint::Path path;
    path.moveTo({14, 22}).lineTo({32, 42}).lineTo({50, 22});
    p.stroke(path, 8, paint::Brush(eng::Color::white()));
    tex->apply();
    return eng::Sprite::fromTexture(tex);
  }();
  return s;
}

}  // namespace

void SlidePanel::showArrow() {
  ui::Image* a = arrow.get();
  if (!a) return;
  // Toward the hidden place while shown, back toward the shown place while hidden.
  eng::Vec2 way = isOn ? valueScrollHide - valueScroll : valueScroll - valueScrollHide;
  // Zero degrees is the chevron as drawn, pointing up. A way of {1, 0} gives atan2(-1, 0), -90
  // degrees, which is to the right. Two equal places have no direction, so the arrow stays
  // unturned.
  float degrees = way.sqrMagnitude() > 0 ? std::atan2(-way.x, way.y) * 57.2957795f : 0;
  a->transform().setLocalRotation(eng::Quat::euler(0, 0, degrees));
}

void SlidePanel::OnOffScroll(bool isInit) {
  if (!isInit) isOn = !isOn;
  // A click may come in the middle of a slide. Without this the old tween would go on writing the
  // same position as the new one.
  tween_.kill();
  auto* rect = gameObject().getComponent<ui::RectTransform>();
  if (!rect) return;
  if (isOn) gameObject().setActive(true);
  eng::Vec2 target = isOn ? valueScroll : valueScrollHide;
  // Both places move with the panel's wide-window place.
  if (auto* wide = getComponent<WidePlace>()) target += wide->shift();
  showArrow();
  if (isInit || duration <= 0) {
    rect->setAnchoredPosition(target);
    return;
  }
  // The tween may outlive the rect, so both lambdas go through a weak reference and do nothing to
  // a rect that is gone.
  eng::Ref<ui::RectTransform> r(rect);
  tween_ = eng::tween::to([r] { return r ? r->anchoredPosition() : eng::Vec2{}; },
                          [r](eng::Vec2 v) {
                            if (auto* t = r.get()) t->setAnchoredPosition(v);
                          },
                          target, duration)
               .ease(ease)
               .setTarget(*this);
}

SlidePanel& makeSlidePanel(ui::RectTransform& panel, const SlidePanelLook& look) {
  auto& slide = panel.gameObject().addComponent<SlidePanel>();
  slide.valueScroll = look.shown;
  slide.valueScrollHide = look.hidden;
  slide.duration = look.duration;
  slide.isOn = look.startShown;

  const auto& pal = theme::palette();
  auto& tab = themed::makePanel("Toggle", panel.transform(), pal.surface, look.tabSize.y / 2, true);
  auto& tabRect = ui::rectOf(tab.gameObject());
  ui::placeAt(tabRect, look.tabAnchor, look.tabOffset, look.tabSize);
  auto& button = tab.gameObject().addComponent<ui::Button>();
  button.colors = theme::buttonColors();
  button.onClick.addWired(slide, &SlidePanel::Toggle);
  auto& click = tab.gameObject().addComponent<ButtonClickAudio>();
  click.btnClickAudio = SoundLibrary::get("click");
  click.endValue = {0.9f, 0.9f, 1};
  auto& arrow = ui::makeImage("Arrow", tab.transform(), pal.ink, chevron());
  // Lets a press on the arrow reach the button beneath it.
  arrow.raycastTarget = false;
  float side = std::min(look.tabSize.x, look.tabSize.y) * 0.7f;
  ui::placeAt(ui::rectOf(arrow.gameObject()), {0.5f, 0.5f}, {0, 0}, {side, side});
  slide.arrow = eng::Ref<ui::Image>(&arrow);
  // Has to come last: it reads the places, `isOn` and `arrow` set above.
  slide.OnOffScroll(true);
  return slide;
}

SlidePanel* slideOutPicker(DesignPicker& picker, bool startShown) {
  eng::GameObject* strip = nullptr;
  for (eng::Transform* child : picker.transform().children())
    if (child->gameObject().name() == "Strip") strip = &child->gameObject();
  if (!strip) return nullptr;
  auto& rect = ui::rectOf(*strip);
  constexpr float kPeek = 40;  // of the strip left on screen when hidden
  SlidePanelLook look;
  look.tabAnchor = {0, 0.5f};
  look.tabSize = {76, std::min(120.0f, rect.sizeDelta().y * 0.7f)};
  // The tab's centre lies half its width plus 6 left of the strip's edge: -76 / 2 - 6 = -44, a gap
  // of 6 between them.
  look.tabOffset = {-look.tabSize.x / 2 - 6, 0};
  // The strip gives up room on its left for the tab, so the tab shows in full beside it.
  const float room = look.tabSize.x + 14;
  eng::Vec2 size = rect.sizeDelta();
  rect.setSizeDelta({size.x - room, size.y});
  // With a centred pivot, moving by half of what was cut off keeps the right edge in place: a 900
  // wide strip becomes 810 and moves 45 right. Hidden, it goes 810 - 40 = 770 further.
  look.shown = rect.anchoredPosition() + eng::Vec2{room / 2, 0};
  look.hidden = look.shown + eng::Vec2{size.x - room - kPeek, 0};
  look.startShown = startShown;
  return &makeSlidePanel(rect, look);
}

}  // namespace calmora
