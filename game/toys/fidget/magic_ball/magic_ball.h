#pragma once
// The fortune ball: shaking it (the shared shake filter, or a press on the ball for a player
// without a phone) rattles it and jolts the camera; 0.4 s after the last shaking frame the die
// turns up with a new answer as the dark cover fades. Shaking while an answer shows covers it
// again first.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/input/shake_filter.h"

#include <string>
#include <vector>

namespace eng {
class AudioSource;
class MeshRenderer;
class TextMesh;
class Transform;
}  // namespace eng

namespace calmora {

class ToyCameraFit;
class ToyPlay;
struct ToyFinger;

class MagicBall : public eng::Component, public ShakeFilter {
  ENG_COMPONENT(MagicBall)
 public:
  static constexpr float kShakeHold = 0.4f;  // seconds a shake keeps the ball "shaking"

  ToyPlay* play = nullptr;
  std::vector<std::string> risposte;
  eng::Ref<eng::TextMesh> scrittaRisposta;
  eng::Ref<eng::MeshRenderer> spriteRisposta;  // the dark cover over the answer
  eng::Ref<eng::Transform> pernoDelPerno;      // the answer die
  eng::audio::ClipPtr suonoAppari;
  eng::audio::ClipPtr suonoCassa;              // the rattle, looped, heard while shaking
  eng::Ref<ToyCameraFit> telecamera;           // the camera rig, jolted about its rest
  eng::Ref<eng::GameObject> scrittaTutorial;
  eng::Ref<eng::Transform> ballBody;           // wobbles a little with the shake
  float potenzaShake = 0.1f;
  float velocitaFadeOut = 2;
  bool hasShaked = false;
  bool isShaking = false;
  bool isPlaying = false;
  bool rispostaRivelata = false;
  float timerShaking = 0;

  void start() override;
  void update() override;
  void onDisable() override;
  void Press(const ToyFinger&);
  float coverAlpha() const { return alpha_; }

 private:
  enum class Sequence { None, Reveal, Cover };
  void shakeFrame();
  void stopShaking();
  void startReveal();
  void startCover();
  void stepSequence(float dt);
  void setCover(float alpha);
  void moveRig(float dt);

  Sequence sequence_ = Sequence::None;
  float alpha_ = 1;
  float sinceBuzz_ = 1;
  eng::Vec3 rigRest_, rigOffset_, rigFrom_;
  float rigBack_ = 0;  // seconds left of the easing home
  eng::Ref<eng::AudioSource> rattle_;
  size_t lastAnswer_ = 0;
};

}  // namespace calmora
