/*
 * Drives the light through two routines, one asking for the camera permission and one blinking.
 * Each is stopped before it is started again, so two blinks never compete for the light. lit_
 * notes that this component turned the light on, and onDestroy() puts the light out only in that
 * case.
 */
#include "game/toys/common/flashlight_blink.h"

#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/sched/waits.h"
#include "game/app/utilities/show_toast.h"
#include "game/audio/flash_light.h"

namespace calmora {
namespace {

// Whether this run has asked already; dropped with the engine, so each test run starts fresh.
struct CameraAsked final : eng::ContextSystem {
  explicit CameraAsked(eng::Context&) {}
  bool asked = false;
};

}  // namespace

bool FlashlightBlink::granted() { return eng::currentPlatform().hasPermission(eng::Permission::Camera); }

void FlashlightBlink::start() {
  if (askOnStart) AskPermission();
}

void FlashlightBlink::onDestroy() {
  if (lit_) FlashLight::TurnOff();
  lit_ = false;
}

void FlashlightBlink::AskPermission() {
  if (granted()) return;
  ShowToast::ShowToastMessage(kToast);
  stopRoutine(ask_);
  ask_ = startRoutine(ask());
}

eng::Routine FlashlightBlink::ask() {
  co_await eng::realSeconds(1);
  eng::Context* ctx = eng::Context::current();
  // Checked again, as the permission may have been granted during the wait.
  if (!ctx || granted()) co_return;
  auto& once = ctx->system<CameraAsked>();
  if (once.asked) co_return;
  // Set before the request goes out and kept in the context, not the component, so another toy in
  // the same run does not ask again.
  once.asked = true;
  eng::currentPlatform().requestPermission(eng::Permission::Camera, [](bool yes) {
    eng::log::info("Camera permission {}", yes ? "granted" : "refused");
  });
}

void FlashlightBlink::TurnOn() {
  if (!granted()) return;
  FlashLight::TurnOn();
  lit_ = true;
}

void FlashlightBlink::TurnOff() {
  // Without this, a blink still in its 10 ms gap would turn the light back on afterwards.
  stopRoutine(blink_);
  FlashLight::TurnOff();
  lit_ = false;
}

void FlashlightBlink::Blink(float seconds) {
  stopRoutine(blink_);
  if (!granted()) return;
  blink_ = startRoutine(blink(seconds));
}

eng::Routine FlashlightBlink::blink(float seconds) {
  FlashLight::TurnOff();
  co_await eng::delayMs(10);
  FlashLight::TurnOn();
  lit_ = true;
  co_await eng::realSeconds(seconds);
  FlashLight::TurnOff();
  lit_ = false;
}

}  // namespace calmora
