#pragma once
// The settings card's comfort controls: the music and effects sliders, the haptics strength
// chooser and the reduced-motion and battery-saver switches. The controls call in here; while
// the card shows, they follow the stored values, so a change made elsewhere (the vibration
// button, a script) shows at once.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>

namespace eng::ui {
class Button;
class Slider;
class Toggle;
}  // namespace eng::ui

namespace calmora {

class SettingsComforts : public eng::Component {
  ENG_COMPONENT(SettingsComforts)
 public:
  eng::Ref<eng::ui::Slider> musicSlider;
  eng::Ref<eng::ui::Slider> sfxSlider;
  std::array<eng::Ref<eng::ui::Button>, 3> hapticsButtons;  // off, light, strong
  eng::Ref<eng::ui::Toggle> reducedMotionToggle;
  eng::Ref<eng::ui::Toggle> batterySaverToggle;

  void OnMusicVolume(float value);
  void OnSfxVolume(float value);
  void OnHapticsOff();
  void OnHapticsLight();
  void OnHapticsStrong();
  void OnReducedMotion(bool on);
  void OnBatterySaver(bool on);

  void onEnable() override { refresh(); }
  void update() override { refresh(); }

 private:
  void refresh();
  void showHaptics(int chosen);
  int shownHaptics_ = -1;
};

}  // namespace calmora
