#pragma once
// The slot machine: a tap on the cabinet pulls the lever and sets the reels spinning at 120
// degrees a frame, one degree slower every frame, so a spin lasts 120 frames and turns the reels
// by 7260 degrees. One frame after they stop, the win jingle plays with confetti and one action
// of the continue quota is counted.
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/components/audio_source.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/input/toy_finger.h"

#include <vector>

namespace calmora {

class ToyPlay;

class SlotMachine : public eng::Component {
  ENG_COMPONENT(SlotMachine)
 public:
  static constexpr float kStartSpeed = 120;
  static constexpr const char* kPullState = "SlotMachine";

  float speed = 0;                       // degrees per frame
  eng::Ref<eng::Transform> machine;      // the reels, turned about their forward axis
  eng::Ref<eng::Animator> anim;          // taken from this object at start
  eng::audio::ClipPtr soundDrag, soundTurn, soundWin, soundPaperFx;
  float dragVolume = 0.7f;
  std::vector<eng::Ref<eng::ParticleSystem>> paperFxs;
  bool isWin = true;                     // no spin is running
  ToyPlay* play = nullptr;

  void start() override;
  void update() override;
  // A finger pressed on the cabinet.
  void Tap(const ToyFinger&);

 private:
  // The jingle, the confetti and the count, one frame after the reels stop.
  void celebrate();
  eng::Ref<eng::AudioSource> turn_, drag_;
  bool celebrateNextFrame_ = false;
};

}  // namespace calmora
