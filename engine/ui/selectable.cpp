/*
 * Pointer events only set flags; update then derives the state from them each frame and moves the
 * shown tint and scale part of the way towards it. Enabling and disabling jump straight to the
 * end. The scale is applied on top of a resting scale, captured when a press begins to show and
 * released once it has fully eased back.
 */
#include "engine/ui/selectable.h"

#include "engine/core/math/angles.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"

#include <algorithm>

namespace eng::ui {

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return getComponent<Graphic>();
}

// The order is the priority: a control that can't be used shows Disabled even while pressed or
// hovered.
Selectable::State Selectable::state() const {
  if (!isInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::onUiPointerDown(PointerEventData& e) {
  if (e.button == 0) pressed_ = true;
}

void Selectable::onEnable() { applyState(true); }

void Selectable::onDisable() {
  hovered_ = pressed_ = false;
  applyState(true);
}

void Selectable::update() { applyState(false); }

void Selectable::applyState(bool instant) {
  State s = state();
  Color tint = s == State::Disabled ? colors.disabled
               : s == State::Pressed ? colors.pressed
               : s == State::Highlighted ? colors.highlighted
                                         : colors.normal;
  float scale = s == State::Pressed ? pressedScale : 1.0f;
  bool useTint = transition == Transition::ColorTint || transition == Transition::TintAndScale;
  bool useScale = transition == Transition::Scale || transition == Transition::TintAndScale;
  // The share of the remaining gap closed this frame, so the fade slows as it nears its goal.
  float k = instant || colors.fadeDuration <= 0 ? 1.0f : clamp01(Time::unscaledDeltaTime() / colors.fadeDuration);
  if (useTint) {
    shownTint_ = shownTint_ + (tint - shownTint_) * k;
    if (Graphic* g = target()) g->setTint(shownTint_);
  }
  if (useScale) {
    Graphic* g = target();
    Transform& t = g ? g->transform() : transform();
    // Scale eases twice as fast as tint: a `k` of 0.2 closes 0.4 of the gap.
    float next = shownScale_ + (scale - shownScale_) * std::min(1.0f, k * 2);
    if (!scaled_ && next != 1.0f) {
      baseScale_ = t.localScale();  // the resting scale, taken when a press first shows
      scaled_ = true;
    }
    if (scaled_) {
      t.setLocalScale(baseScale_ * next);
      if (next == 1.0f) scaled_ = false;
    }
    // Snapping within 0.001 lets `next` equal exactly 1 a frame later, which restores the resting
    // scale and clears scaled_.
    shownScale_ = std::abs(next - scale) < 1e-3f ? scale : next;
  }
}

}  // namespace eng::ui
