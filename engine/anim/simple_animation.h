#pragma once
// One clip on one object, played from the start by play() (also when already playing), and on
// activation when playAutomatically. Events behave as with the Animator.
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_runtime.h"
#include "engine/scene/component.h"

#include <memory>

namespace eng {

class SimpleAnimation : public Component, public AnimationStepper {
  ENG_COMPONENT(SimpleAnimation)
 public:
  SimpleAnimation() = default;
  explicit SimpleAnimation(std::shared_ptr<AnimationClip> c) : clip(std::move(c)) {}
  SimpleAnimation(const SimpleAnimation& o)
      : Component(o), clip(o.clip), loop(o.loop), playAutomatically(o.playAutomatically), speed(o.speed) {}

  std::shared_ptr<AnimationClip> clip;
  bool loop = false;
  bool playAutomatically = true;
  float speed = 1;

  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  float time() const { return static_cast<float>(time_); }

  void animate(float dt, float unscaledDt) override;
  std::uint64_t animationOrder() const override { return creationOrder(); }
  void onEnable() override;
  void onDisable() override;

 private:
  double time_ = 0;
  bool playing_ = false;
  bool fresh_ = true;
  bool warned_ = false;
};

}  // namespace eng
