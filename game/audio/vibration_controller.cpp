/*
 * Gates haptic pulses by the stored switch and strength. start fills in the switch once, and
 * Vibrate reads the settings afresh, so a change applies to the next pulse.
 */
#include "game/audio/vibration_controller.h"

#include "engine/core/log.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/storage/settings.h"

namespace calmora {

void VibrationController::start() {
  auto& s = eng::Settings::instance();
  // The marker limits this to the first run, so a switch the player later turns off isn't set back
  // to 1.
  if (s.getInt(kFirstRunKey, 0) == 0) {
    s.setInt(kSwitchKey, 1);
    s.setInt(kFirstRunKey, 1);
  }
}

VibrationController::Strength VibrationController::strength() {
  // Any stored value but 1 counts as strong, as does a missing one.
  return eng::Settings::instance().getInt(kStrengthKey, 2) == 1 ? Strength::Light : Strength::Strong;
}

void VibrationController::setStrength(Strength s) {
  eng::Settings::instance().setInt(kStrengthKey, static_cast<int>(s));
}

void VibrationController::Vibrate() {
  int on = eng::Settings::instance().getInt(kSwitchKey, 0);
  eng::log::info("vibrazione {}", on);
  if (on != 1) return;
  // A short warning pattern; a light one is shorter and softer.
  if (strength() == Strength::Light) eng::currentPlatform().hapticPulse(25, 110);
  else eng::currentPlatform().hapticPulse(40, 255);
  ++pulses_;
  eng::log::info("VibraCall");
}

}  // namespace calmora
