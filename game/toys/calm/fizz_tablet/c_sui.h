#pragma once
// The effervescent tablet: it falls into the glass, and on meeting the water (a trigger tagged
// "Water") it all but floats, fizzes for 20 seconds while it shrinks away and tints the water
// its colour, raising the relax meter once a second while the fizz sounds, then tells the glass
// and is gone.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class ParticleSystem;
class Transform;
class Rigidbody2D;
}  // namespace eng

namespace calmora {

class SpwanC;
class ToyPlay;

class CSui : public eng::Component {
  ENG_COMPONENT(CSui)
 public:
  static constexpr float kFizzSeconds = 20;

  ToyPlay* play = nullptr;
  eng::audio::ClipPtr sound;
  eng::Ref<SpwanC> spwanC;
  eng::Color color{1, 0.7f, 0.3f, 1};
  eng::Ref<eng::ParticleSystem> bubbles;
  // The picture that shrinks away; the body's box keeps its size (a collider rescaled every
  // frame would be rebuilt every frame).
  eng::Ref<eng::Transform> picture;
  float waterDrag = 1.2f;  // the water slows the falling tablet

  void start() override;
  void update() override;
  void onTriggerEnter2D(eng::Collider2D& other) override;

  bool fizzing() const { return fizzing_; }
  float fizzTime() const { return time_; }

 private:
  bool fizzing_ = false;
  float time_ = 0;
  float relaxTimer_ = 0;
  float soundLength_ = 0;
  eng::Vec3 scale_;
  eng::Color waterFrom_;
};

}  // namespace calmora
