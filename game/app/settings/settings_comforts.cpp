/*
 * Carries values both ways between the card's controls and the PlayerSettings service. A control's
 * handler looks the service up afresh and hands it the new value, or does nothing while no service
 * is provided. In the other direction refresh() compares each control with the stored value and
 * writes only where they differ, without notifying, so a correction does not come back in as a
 * player's change.
 */
#include "game/app/settings/settings_comforts.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/app/settings/player_settings.h"
#include "game/ui/theme.h"

#include <cmath>

namespace calmora {
namespace {

// Rounds to the nearest whole percent, where a plain cast would cut 49.6 down to 49. Handlers and
// refresh() share it, so a slider resting at 49.6 counts as equal to the 50 it sent.
int percent(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void SettingsComforts::OnMusicVolume(float value) {
  if (auto* s = eng::service<PlayerSettings>()) s->setMusicVolume(percent(value));
}

void SettingsComforts::OnSfxVolume(float value) {
  if (auto* s = eng::service<PlayerSettings>()) s->setSfxVolume(percent(value));
}

void SettingsComforts::OnHapticsOff() {
  if (auto* s = eng::service<PlayerSettings>()) s->setHaptics(HapticsLevel::Off);
}

void SettingsComforts::OnHapticsLight() {
  if (auto* s = eng::service<PlayerSettings>()) s->setHaptics(HapticsLevel::Light);
}

void SettingsComforts::OnHapticsStrong() {
  if (auto* s = eng::service<PlayerSettings>()) s->setHaptics(HapticsLevel::Strong);
}

void SettingsComforts::OnReducedMotion(bool on) {
  if (auto* s = eng::service<PlayerSettings>()) s->setReducedMotion(on);
}

void SettingsComforts::OnBatterySaver(bool on) {
  if (auto* s = eng::service<PlayerSettings>()) s->setBatterySaver(on);
}

void SettingsComforts::refresh() {
  auto* s = eng::service<PlayerSettings>();
  if (!s) return;
  // Not while a finger drags it: the slider is the source then.
  if (auto* m = musicSlider.get(); m && percent(m->value()) != s->musicVolume()) m->setValueWithoutNotify(s->musicVolume());
  if (auto* e = sfxSlider.get(); e && percent(e->value()) != s->sfxVolume()) e->setValueWithoutNotify(s->sfxVolume());
  if (auto* t = reducedMotionToggle.get(); t && t->isOn() != s->reducedMotion()) t->setIsOnWithoutNotify(s->reducedMotion());
  if (auto* t = batterySaverToggle.get(); t && t->isOn() != s->batterySaver()) t->setIsOnWithoutNotify(s->batterySaver());
  // The enum runs Off, Light, Strong, so the cast gives 0, 1 or 2, the same order as
  // hapticsButtons. Reordering either one would highlight the wrong button.
  showHaptics(static_cast<int>(s->haptics()));
}

void SettingsComforts::showHaptics(int chosen) {
  // refresh() comes here every frame, so the buttons are looked up and recoloured only when the
  // choice changes. shownHaptics_ starts at -1, which equals no level, so the first call gets past
  // this check.
  if (chosen == shownHaptics_) return;
  shownHaptics_ = chosen;
  for (int i = 0; i < static_cast<int>(hapticsButtons.size()); ++i) {
    eng::ui::Button* b = hapticsButtons[static_cast<std::size_t>(i)].get();
    if (!b) continue;
    const auto style = i == chosen ? theme::ButtonStyle::Primary : theme::ButtonStyle::Soft;
    if (auto* img = b->getComponent<eng::ui::Image>()) img->setColor(theme::buttonFill(style));
    if (auto* label = b->transform().find("Label"))
      if (auto* text = label->gameObject().getComponent<eng::ui::Text>()) text->setColor(theme::buttonInk(style));
  }
}

}  // namespace calmora
