#pragma once
// The launcher: owns the one live toy scene, switches between the hub menu and the in-toy
// overlay, gates toy starts behind an interstitial every StartToyCount starts, restores gravity
// and time scale 1 on the way back, and holds the sound and vibration toggles.
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/loop/services.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace calmora {

class Controller : public eng::Component {
  ENG_COMPONENT(Controller)
 public:
  static constexpr const char* kMenu = "MENU";
  static constexpr int kTargetFrameRate = 240;

  eng::Ref<eng::GameObject> menu;
  eng::Ref<eng::GameObject> scenaAttiva;
  eng::Ref<eng::GameObject> opzioni;
  bool volume = true;
  bool vibrazione = true;
  eng::Ref<eng::GameObject> iconVibOn;
  eng::Ref<eng::GameObject> iconVibOff;
  eng::Ref<eng::ui::Image> spriteVolume;
  std::shared_ptr<eng::Sprite> volumOn;
  std::shared_ptr<eng::Sprite> volumOff;
  // Shown in the overlay for a toy whose scene is not in the app yet, so the screen is never
  // just empty: the toy's icon and name and a way back.
  eng::Ref<eng::GameObject> noSceneCard;
  eng::Ref<eng::ui::Image> noSceneIcon;
  eng::Ref<eng::ui::Text> noSceneName;
  int countStartToy = 0;
  int countHome = 0;
  // The key figures of the toy visit that ended last, kept for reports made back on the menu.
  std::string lastToyId;
  std::vector<std::pair<std::string, long long>> lastToyFigures;

  void onCreate() override { eng::provideService(*this); }
  void onDestroy() override { eng::withdrawService(*this); }
  void start() override;

  void CreaScena(const std::string& scenaString);
  void LoadSceneGame(const std::string& scenaString);
  void CreateScene(const std::string& scenaString);
  void OnBtnRandomClick();
  void ToggleVolume();
  void ToggleVibrazione();

 private:
  void showVolume();
  void showVibration();
  void showNoScene(const std::string& id);
  std::string toyId_;  // id of the live toy scene
  bool releasePending_ = false;
};

}  // namespace calmora
