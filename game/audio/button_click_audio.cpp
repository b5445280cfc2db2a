/*
 * Wires a button's click to the effect service and tweens its scale between the pressed and
 * resting sizes. The helper at the end fits this to a whole tree of buttons.
 */
#include "game/audio/button_click_audio.h"

#include "engine/tween/tween_ops.h"
#include "engine/ui/button.h"
#include "game/audio/audio_controller.h"

namespace calmora {

void ButtonClickAudio::start() {
  // Taken before the wired_ test, so a copied button also records its own resting scale, the size
  // a release returns to.
  startValue = transform().localScale();
  if (wired_) return;
  if (auto* button = getComponent<eng::ui::Button>()) {
    button->onClick.addWiredNoArgs(*this, &ButtonClickAudio::OnClick);
    wired_ = true;
  }
}

void ButtonClickAudio::OnClick() {
  if (!btnClickAudio) return;
  if (auto* audio = eng::service<AudioController>()) audio->PlaySfx(btnClickAudio, false, 0, isNoCheckInternet);
}

void ButtonClickAudio::onUiPointerDown(eng::ui::PointerEventData&) {
  if (!isNoScale) eng::tween::scale(transform(), endValue, timeDuration);
}

void ButtonClickAudio::onUiPointerUp(eng::ui::PointerEventData&) {
  if (!isNoScale) eng::tween::scale(transform(), startValue, timeDuration);
}

}  // namespace calmora

namespace calmora {

void addButtonClickAudio(eng::GameObject& root, const eng::audio::ClipPtr& clip) {
  for (auto* button : root.getComponentsInChildren<eng::ui::Button>(true)) {
    // Makes repeated calls harmless: a button already fitted keeps its clip.
    if (button->getComponent<ButtonClickAudio>()) continue;
    button->gameObject().addComponent<ButtonClickAudio>().btnClickAudio = clip;
  }
}

}  // namespace calmora
