#pragma once
// The click sound and press animation of a button: the clip plays through the effect source on
// every press, and the button shrinks while held.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace calmora {

class ButtonClickAudio : public eng::Component, public eng::ui::PointerHandler {
  ENG_COMPONENT(ButtonClickAudio)
 public:
  eng::audio::ClipPtr btnClickAudio;
  float timeDuration = 0.1f;
  bool isNoScale = false;
  bool isNoCheckInternet = false;
  eng::Vec3 endValue{0.8f, 0.8f, 1};
  eng::Vec3 startValue{1, 1, 1};

  void start() override;
  void OnClick();

  unsigned uiEventMask() const override { return eng::ui::kUiDown | eng::ui::kUiUp; }
  void onUiPointerDown(eng::ui::PointerEventData&) override;
  void onUiPointerUp(eng::ui::PointerEventData&) override;

 private:
  // The press handler is a wired listener, so code that clears a button's run-time listeners to
  // give it a new action keeps the click, and it goes away with this component. A copy of a
  // wired button carries the wiring already, hence the copied flag.
  bool wired_ = false;
};

}  // namespace calmora

namespace calmora {

// Gives every button under `root` (inactive ones included) the click sound, unless it has one.
void addButtonClickAudio(eng::GameObject& root, const eng::audio::ClipPtr& clip);

}  // namespace calmora
