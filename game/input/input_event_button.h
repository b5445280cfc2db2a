#pragma once
// A UI element whose pointer down and up are events (press-and-hold buttons).
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

namespace calmora {

class InputEventButton : public eng::Component, public eng::ui::PointerHandler {
  ENG_COMPONENT(InputEventButton)
 public:
  eng::Event<> down;
  eng::Event<> up;

  unsigned uiEventMask() const override { return eng::ui::kUiDown | eng::ui::kUiUp; }
  void onUiPointerDown(eng::ui::PointerEventData&) override { down.invoke(); }
  void onUiPointerUp(eng::ui::PointerEventData&) override { up.invoke(); }
};

}  // namespace calmora
