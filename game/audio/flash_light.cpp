/*
 * Switches the light by calling the native plug-in's methods by name through the platform bridge.
 * Both switches ask for the API level first and choose between two method pairs;
 * installDesktopPlugin registers handlers under the same names.
 */
#include "game/audio/flash_light.h"

#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"

namespace calmora::FlashLight {
namespace {
eng::PlatformBridge& bridge() { return eng::currentPlatform().bridge(); }
}  // namespace

int getSDKInt() { return bridge().callInt(kPluginClass, "GetApi", {}, 0); }

void TurnOn() {
  // Level 21 and up takes the turn20 method with its argument, level 20 and below the turn19 one.
  if (getSDKInt() > 20) bridge().call(kPluginClass, "turn20On", {std::string("activity")});
  else bridge().call(kPluginClass, "turn19On");
}

void TurnOff() {
  if (getSDKInt() > 20) bridge().call(kPluginClass, "turn20Off", {std::string("activity")});
  else bridge().call(kPluginClass, "turn19Off");
}

void CallRelease() {
  // Above level 20 this does nothing.
  if (getSDKInt() <= 20) bridge().call(kPluginClass, "release");
}

}  // namespace calmora::FlashLight

namespace calmora::FlashLight {

void installDesktopPlugin(eng::PlatformBridge& b, void (*onLight)(bool on)) {
  b.registerMethod(kPluginClass, "GetApi", [](const eng::BridgeArgs&) { return eng::BridgeValue(33); });
  // The handler captures onLight and on by copy, so it stays valid after this function returns.
  auto set = [onLight](bool on) {
    return [onLight, on](const eng::BridgeArgs&) {
      if (onLight) onLight(on);
      return eng::BridgeValue(true);
    };
  };
  b.registerMethod(kPluginClass, "turn20On", set(true));
  b.registerMethod(kPluginClass, "turn20Off", set(false));
  b.registerMethod(kPluginClass, "turn19On", set(true));
  b.registerMethod(kPluginClass, "turn19Off", set(false));
  b.registerMethod(kPluginClass, "release", [](const eng::BridgeArgs&) { return eng::BridgeValue(true); });
}

}  // namespace calmora::FlashLight
