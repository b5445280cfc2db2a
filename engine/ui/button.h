#pragma once
// Clicks on release over the same element where the press began; a drag taken by an enclosing
// scroll view cancels the click.
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace eng::ui {

class Button : public Selectable {
  ENG_COMPONENT(Button)
 public:
  Event<> onClick;

  unsigned uiEventMask() const override { return Selectable::uiEventMask() | kUiClick; }
  void onUiPointerClick(PointerEventData& e) override {
    if (e.button == 0) press();
  }
  // Runs the listeners when interactable (scripts and keyboard paths use this too).
  void press() {
    if (isInteractable()) onClick.invoke();
  }
};

}  // namespace eng::ui
