#pragma once
// Base of the controls: interactable flag (combined with enclosing canvas groups), hover and
// press state, and how the state shows: a tint of the target graphic, a press scale, or both.
#include "engine/core/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace eng::ui {

struct ColorBlock {
  Color normal = Color::white();
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.84f, 0.84f, 0.84f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;  // unscaled seconds
};

class Selectable : public Component, public PointerHandler {
 public:
  enum class Transition { None, ColorTint, Scale, TintAndScale };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  float pressedScale = 0.95f;
  Ref<Graphic> targetGraphic;  // none: the graphic on this object

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Interactable here and in every enclosing canvas group, and active.
  bool isInteractable() const { return interactable_ && groupsAllow_ && isActiveAndEnabled(); }
  State state() const;
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }

  // Set by the UI system from the enclosing canvas groups.
  void setGroupsAllowInteraction(bool on) { groupsAllow_ = on; }

  unsigned uiEventMask() const override { return kUiEnter | kUiExit | kUiDown | kUiUp; }
  void onUiPointerEnter(PointerEventData&) override { hovered_ = true; }
  void onUiPointerExit(PointerEventData&) override { hovered_ = false; }
  void onUiPointerDown(PointerEventData&) override;
  void onUiPointerUp(PointerEventData&) override { pressed_ = false; }

  void onEnable() override;
  void onDisable() override;
  void update() override;

 protected:
  Graphic* target() const;

 private:
  void applyState(bool instant);

  bool interactable_ = true;
  bool groupsAllow_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  Color shownTint_ = Color::white();
  float shownScale_ = 1;
  Vec3 baseScale_{1, 1, 1};
  bool scaled_ = false;
};

}  // namespace eng::ui
