#pragma once
// The camera flashlight through the app's native plug-in class. Failures are silent.
namespace calmora::FlashLight {

inline constexpr const char* kPluginClass = "com.zrk.flashlight.Flashlight";

void TurnOn();
void TurnOff();
void CallRelease();
int getSDKInt();

}  // namespace calmora::FlashLight

namespace eng {
class PlatformBridge;
}

namespace calmora::FlashLight {
// Answers the plug-in's calls on a desktop: API level 33, and the light reported through onLight.
void installDesktopPlugin(eng::PlatformBridge& bridge, void (*onLight)(bool on));
}  // namespace calmora::FlashLight
