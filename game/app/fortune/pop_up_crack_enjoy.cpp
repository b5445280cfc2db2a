/*
 * Enabling the popup hides both buttons and starts two independent routines, one for the buttons
 * and one for the sound. Closing goes through the hub controller if that service exists.
 */
#include "game/app/fortune/pop_up_crack_enjoy.h"

#include "engine/tween/tween_ops.h"
#include "engine/ui/button.h"
#include "game/ads/mediation_controller.h"
#include "game/app/orv_calmora_controller.h"
#include "game/audio/audio_controller.h"

namespace calmora {

void PopUpCrackEnjoy::onEnable() {
  if (btnEnjoy) btnEnjoy->gameObject().setActive(false);
  if (btnClose) btnClose->gameObject().setActive(false);
  // With no clip set the wait is 0 s, so the buttons still come back.
  startRoutine(revealButtons(openCookiesClip ? openCookiesClip->length() : 0.0f));
  startRoutine(crackSound());
}

eng::Routine PopUpCrackEnjoy::revealButtons(float after) {
  co_await eng::seconds(after);
  eng::ui::Button* enjoy = btnEnjoy.get();
  // Zero scale is set before activation, so the button does not flash at full size before the
  // tween grows it.
  if (enjoy) enjoy->transform().setLocalScale({0, 0, 0});
  if (enjoy) enjoy->gameObject().setActive(true);
  if (btnClose) btnClose->gameObject().setActive(true);
  if (enjoy) eng::tween::scale(enjoy->transform(), 1.0f, kGrowSeconds);
}

eng::Routine PopUpCrackEnjoy::crackSound() {
  co_await eng::seconds(kCrackDelay);
  if (auto* audio = eng::service<AudioController>()) audio->PlaySfx(CrackClip, false, 0, false);
}

void PopUpCrackEnjoy::Close() {
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->showPopup(&gameObject(), false);
  else gameObject().setActive(false);
  // The offer's native ad stays up through the reveal and goes with it.
  if (auto* m = eng::service<MediationController>()) m->HideNativeAd();
}

}  // namespace calmora
