#pragma once
// Pointer events of a UI object as events, for game code that listens without subclassing
// (press-and-hold buttons, a card that resets a timer when touched).
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

namespace eng::ui {

class EventTrigger : public Component, public PointerHandler {
  ENG_COMPONENT(EventTrigger)
 public:
  Event<> onEnter;
  Event<> onExit;
  Event<> onDown;
  Event<> onUp;
  Event<> onClick;
  Event<> onBeginDrag;
  Event<> onDrag;
  Event<> onEndDrag;

  unsigned uiEventMask() const override;
  void onUiPointerEnter(PointerEventData&) override { onEnter.invoke(); }
  void onUiPointerExit(PointerEventData&) override { onExit.invoke(); }
  void onUiPointerDown(PointerEventData&) override { onDown.invoke(); }
  void onUiPointerUp(PointerEventData&) override { onUp.invoke(); }
  void onUiPointerClick(PointerEventData&) override { onClick.invoke(); }
  void onUiBeginDrag(PointerEventData&) override { onBeginDrag.invoke(); }
  void onUiDrag(PointerEventData&) override { onDrag.invoke(); }
  void onUiEndDrag(PointerEventData&) override { onEndDrag.invoke(); }
};

}  // namespace eng::ui
