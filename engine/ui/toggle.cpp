/*
 * Keeps the checkmark's object active only while the switch is on, updating it before listeners
 * hear of a change through setIsOn.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/game_object.h"

namespace eng::ui {

void Toggle::setIsOn(bool on) {
  if (on == on_) return;
  on_ = on;
  show();
  onValueChanged.invoke(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  on_ = on;
  show();
}

void Toggle::onEnable() {
  Selectable::onEnable();
  show();
}

void Toggle::show() {
  if (Graphic* g = graphic.get()) g->gameObject().setActive(on_);
}

}  // namespace eng::ui
