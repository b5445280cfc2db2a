#pragma once
// An on/off switch: a click flips it, the checkmark graphic shows while it is on.
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace eng::ui {

class Toggle : public Selectable {
  ENG_COMPONENT(Toggle)
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;  // shown while on

  bool isOn() const { return on_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  unsigned uiEventMask() const override { return Selectable::uiEventMask() | kUiClick; }
  void onUiPointerClick(PointerEventData& e) override {
    if (e.button == 0 && isInteractable()) setIsOn(!on_);
  }
  void onEnable() override;

 private:
  void show();
  bool on_ = false;
};

}  // namespace eng::ui
