#pragma once
// The revolver game: one fatal chamber of six. Loading spins the drum and draws the chamber;
// each press of the shoot button pulls the trigger once. An empty chamber clicks and the gun
// turns to the other side; the fatal one fires with a flame, a bright light, the phone's
// flashlight and a buzz, and the replay button loads again (one action of the continue quota).
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/components/light.h"
#include "engine/scene/component.h"
#include "game/input/toy_finger.h"

#include <memory>
#include <vector>

namespace calmora {

class FlashlightBlink;
class ToyPlay;

class RouletteController : public eng::Component {
  ENG_COMPONENT(RouletteController)
 public:
  static constexpr float kLightIdle = 1.5f;
  static constexpr float kTurnDelay = 0.5f;

  eng::Ref<eng::GameObject> fire;
  eng::Ref<eng::Transform> hammer, trigger;
  eng::Ref<eng::GameObject> btnShoot, btnReplay;
  eng::Ref<eng::GameObject> dauXoay, dauXoayOneFrame;
  std::shared_ptr<eng::AnimationClip> clipGunShoot;
  eng::audio::ClipPtr clipShoot, ReloadAmmoClip, clickClip;
  bool isShoot = false;
  bool isDie = false;
  bool isLeft = false;
  std::vector<eng::Ref<eng::Transform>> Boxs, PosBoxs;
  int ammoAmouth = 6;
  int ammoStart = 6;
  int indexDie = 1;
  eng::Ref<eng::Light> lightBG;
  float lightValue = 3;
  eng::Ref<eng::Animator> gunAnim;
  eng::Ref<eng::Animator> recoil;  // plays clipGunShoot on the fatal shot
  eng::Ref<FlashlightBlink> flashlight;
  ToyPlay* play = nullptr;

  void start() override;
  void update() override;

  void GameStart(bool isInit);
  void Shoot();
  // Wired to the two buttons.
  void PressShoot(const ToyFinger&) { Shoot(); }
  void PressReplay(const ToyFinger&) { GameStart(false); }

 private:
  // The steps of a load and of a shot run on clocks in update(), so a shot allocates nothing.
  void finishLoad();
  void moveHammerAndTrigger(float t);
  void hammerDown();
  void shotDone();
  void turn();
  float shotSeconds() const;

  float loadClock_ = -1;   // seconds into the loading, < 0 when not loading
  float shotClock_ = -1;   // seconds since the trigger was pulled, < 0 when no shot runs
  float afterClock_ = -1;  // seconds since the hammer fell
  bool fatal_ = false, banged_ = false, fell_ = false, turned_ = false;
};

}  // namespace calmora
