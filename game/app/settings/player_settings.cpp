/*
 * Holds the player's choices for volume, motion, battery saving and haptics, and passes them on to
 * the engine. start() loads the saved values and applies them; after that a setter ignores an
 * unchanged value, and otherwise stores the new one and applies the whole set again. Haptics is
 * the exception: it has no field here and is worked out from the vibration switch and strength.
 */
#include "game/app/settings/player_settings.h"

#include "engine/audio/components/audio_source.h"
#include "engine/loop/motion_preference.h"
#include "engine/runtime/idle_pacer.h"
#include "engine/storage/settings.h"
#include "game/app/controller.h"
#include "game/audio/vibration_controller.h"

#include <algorithm>

namespace calmora {

std::string_view hapticsName(HapticsLevel level) {
  switch (level) {
    case HapticsLevel::Off: return "off";
    case HapticsLevel::Light: return "light";
    case HapticsLevel::Strong: return "strong";
  }
  // Reached only by a value outside the enum.
  return "off";
}

// Goes through hapticsName(), so both directions share one set of names. The match is exact,
// including case; other text gives nullopt.
std::optional<HapticsLevel> hapticsFromName(std::string_view name) {
  for (HapticsLevel l : {HapticsLevel::Off, HapticsLevel::Light, HapticsLevel::Strong})
    if (hapticsName(l) == name) return l;
  return std::nullopt;
}

void PlayerSettings::start() {
  load();
  applyAll();
}

void PlayerSettings::load() {
  auto& s = eng::Settings::instance();
  // A saved number outside the range is pulled in for use but not written back: 250 loads as 100,
  // -5 as 0.
  musicVolume_ = std::clamp(s.getInt(kMusicVolumeKey, 100), 0, 100);
  sfxVolume_ = std::clamp(s.getInt(kSfxVolumeKey, 100), 0, 100);
  reducedMotion_ = s.getInt(kReducedMotionKey, 0) == 1;
  // On unless saved otherwise, unlike reduced motion; a saved value other than 1 reads as off.
  batterySaver_ = s.getInt(kBatterySaverKey, 1) == 1;
}

void PlayerSettings::applyAll() {
  // Percent becomes a 0 to 1 factor, so 35 gives 0.35.
  eng::AudioListener::setBusVolume(eng::audio::Bus::Music, static_cast<float>(musicVolume_) / 100.0f);
  eng::AudioListener::setBusVolume(eng::audio::Bus::Effects, static_cast<float>(sfxVolume_) / 100.0f);
  eng::MotionPreference::setReduced(reducedMotion_);
  if (auto* pacer = eng::IdlePacer::current()) pacer->setEnabled(batterySaver_);
}

void PlayerSettings::setMusicVolume(int volume) {
  // Clamped before the comparison, so asking for 130 at full volume counts as no change and writes
  // nothing.
  volume = std::clamp(volume, 0, 100);
  if (volume == musicVolume_) return;
  musicVolume_ = volume;
  eng::Settings::instance().setInt(kMusicVolumeKey, volume);
  applyAll();
}

void PlayerSettings::setSfxVolume(int volume) {
  volume = std::clamp(volume, 0, 100);
  if (volume == sfxVolume_) return;
  sfxVolume_ = volume;
  eng::Settings::instance().setInt(kSfxVolumeKey, volume);
  applyAll();
}

HapticsLevel PlayerSettings::haptics() const {
  auto* launcher = eng::service<Controller>();
  // The running launcher's flag wins; the saved switch, on by default, is read only when there is
  // no launcher.
  bool on = launcher ? launcher->vibrazione : eng::Settings::instance().getInt(VibrationController::kSwitchKey, 1) == 1;
  if (!on) return HapticsLevel::Off;
  return VibrationController::strength() == VibrationController::Strength::Light ? HapticsLevel::Light
                                                                                  : HapticsLevel::Strong;
}

void PlayerSettings::setHaptics(HapticsLevel level) {
  if (level == haptics()) return;
  // Off leaves the strength as it was, so the earlier level is still there when the switch alone
  // is turned on again.
  if (level != HapticsLevel::Off)
    VibrationController::setStrength(level == HapticsLevel::Light ? VibrationController::Strength::Light
                                                                  : VibrationController::Strength::Strong);
  // The switch keeps its own icons and key; it is flipped only when on/off changes.
  auto* launcher = eng::service<Controller>();
  // The call flips the switch rather than setting it, hence the comparison: going from Light to
  // Strong with the switch on leaves it alone, going to Off flips it once.
  if (launcher && launcher->vibrazione != (level != HapticsLevel::Off)) launcher->ToggleVibrazione();
  applyAll();
}

void PlayerSettings::setReducedMotion(bool on) {
  if (on == reducedMotion_) return;
  reducedMotion_ = on;
  eng::Settings::instance().setInt(kReducedMotionKey, on ? 1 : 0);
  applyAll();
}

void PlayerSettings::setBatterySaver(bool on) {
  if (on == batterySaver_) return;
  batterySaver_ = on;
  eng::Settings::instance().setInt(kBatterySaverKey, on ? 1 : 0);
  applyAll();
}

}  // namespace calmora
