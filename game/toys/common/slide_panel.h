#pragma once
// A slide-out panel: a UI panel that moves between a shown and a hidden anchored position with
// an eased tween, and a tab button on the panel (so it travels with it) that toggles it. The
// toys' menus, item pickers and the design picker's strip live on one. `OnOffScroll(false)`
// flips the state and slides over `duration`; `OnOffScroll(true)` puts the panel in its current
// state at once (for a scene's start). The panel stays active while hidden, so what is on it
// keeps its state.
#include "engine/core/math/ease.h"
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace eng::ui {
class Image;
class RectTransform;
}  // namespace eng::ui

namespace calmora {

class DesignPicker;

class SlidePanel : public eng::Component {
  ENG_COMPONENT(SlidePanel)
 public:
  bool isOn = true;  // shown
  eng::Vec2 valueScroll;      // anchored position when shown
  eng::Vec2 valueScrollHide;  // anchored position when hidden
  float duration = 0.2f;
  eng::Ease ease = eng::Ease::OutCubic;
  eng::Ref<eng::ui::Image> arrow;  // the tab's arrow: points the way the panel will go

  void OnOffScroll(bool isInit);
  void Toggle() { OnOffScroll(false); }
  bool moving() const { return tween_.isActive(); }

 private:
  void showArrow();
  eng::TweenHandle tween_;
};

struct SlidePanelLook {
  eng::Vec2 shown;   // anchored positions of the panel
  eng::Vec2 hidden;
  bool startShown = true;
  // Where the tab sits on the panel: an anchor of the panel's rect and an offset from it (the
  // tab's centre), e.g. {0.5, 1} and {0, 40} for a tab above a bottom strip.
  eng::Vec2 tabAnchor{0.5f, 1};
  eng::Vec2 tabOffset{0, 44};
  eng::Vec2 tabSize{132, 72};
  float duration = 0.2f;
};

// Makes `panel` slide and adds its tab ("Toggle", a button wired to Toggle) with an arrow
// pointing from the shown position toward the hidden one; the panel starts in its start state.
SlidePanel& makeSlidePanel(eng::ui::RectTransform& panel, const SlidePanelLook& look);

// Puts a design picker's strip on a slide-out panel: hidden, it slides right until only its
// rounded end and its tab peek in at the screen's right edge, at the height it had, so the tab
// stays clear of a banner under the toy. None when the picker has no strip.
SlidePanel* slideOutPicker(DesignPicker& picker, bool startShown = true);

}  // namespace calmora
