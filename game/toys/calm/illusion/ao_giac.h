#pragma once
// The optical illusion: a spiral that turns with the phone's tilt, and a touch that cross-fades
// it into the next picture. Two renderers take turns: the one showing the current picture fades
// out while the other fades in with the next; taps wait until a second after a fade ends. At the
// start it plays one of its music clips and takes the canvases that follow the current camera
// onto its own camera.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace eng {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace calmora {

class RotationAoGiac;
class ToyPlay;

class AoGiac : public eng::Component {
  ENG_COMPONENT(AoGiac)
 public:
  static constexpr float kFadeDone = 0.05f;  // the outgoing picture is gone below this alpha
  static constexpr float kRest = 1;          // seconds after a fade before the next tap counts

  ToyPlay* play = nullptr;
  eng::Ref<RotationAoGiac> rotazioneScript;
  float velocitaLerp = 1200;   // turn gained per unit of sideways tilt
  float startVelocity = 2400;  // the turn with the phone upright
  float velocitaTransizione = 2;
  std::vector<std::shared_ptr<eng::Sprite>> sprite;
  eng::Ref<eng::SpriteRenderer> forward, backward;
  int indiceSprite = 0;
  int indiceSpriteSuccessivo = 1;
  bool forwardAttivo = true;
  bool isFading = false;
  std::vector<eng::audio::ClipPtr> audioClips;
  eng::Ref<eng::Camera> camUI;
  float musicVolume = 0.5f;

  void start() override;
  void update() override;

  // Starts a cross-fade to the next picture, unless one is running.
  void StartFade();
  bool fadeRunning() const { return fadeRunning_; }

 private:
  void stepFade(float dt);
  int wrap(int i) const;

  bool fadeRunning_ = false;  // alphas still moving (isFading also covers the rest after)
};

}  // namespace calmora
