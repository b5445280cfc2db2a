/*
 * Sends a pulse when the stored switch is 1, and turns that switch on at the first run.
 */
#include "game/audio/vibration_controller.h"

#include "engine/core/log.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/storage/settings.h"

namespace calmora {

void VibrationController::start() {
  auto& s = eng::Settings::instance();
  // The first-run mark keeps later launches from overwriting a switch the player has turned off.
  if (s.getInt(kFirstRunKey, 0) == 0) {
    s.setInt(kSwitchKey, 1);
    s.setInt(kFirstRunKey, 1);
  }
}

void VibrationController::Vibrate() {
  int on = eng::Settings::instance().getInt(kSwitchKey, 0);
  eng::log::info("vibrazione {}", on);
  if (on != 1) return;
  // A short, strong warning pattern: two quick pulses.
  eng::currentPlatform().hapticPulse(40, 255);
  ++pulses_;
  eng::log::info("VibraCall");
}

}  // namespace calmora
