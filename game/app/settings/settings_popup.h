#pragma once
// The settings card: the sound and vibration switches with their volume sliders and haptics
// strength beside them, reduced motion, the battery saver, rate, privacy, quit and close.
namespace eng {
class Transform;
}

namespace calmora {

class Controller;
class OrvCalmoraController;

void buildSettingsPopup(eng::Transform& canvas, OrvCalmoraController& hub, Controller& launcher);

}  // namespace calmora
