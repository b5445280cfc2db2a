#pragma once
// The hero: the first finger's movement moves it across the field (x with the finger's sideways
// movement, z with its upward one), kept inside the camera's view; touching anything ends the
// run with a squelch and a buzz.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec2.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Camera;
}

namespace calmora {

class ToyPlay;

class PlayerVirusController : public eng::Component {
  ENG_COMPONENT(PlayerVirusController)
 public:
  float speedModifier = 0.02f;  // world units per reference pixel (a 1080-wide screen)
  bool gameOver = false;
  eng::Ref<eng::Camera> cam;
  eng::audio::ClipPtr sound;
  eng::Ref<eng::Rigidbody> body;
  ToyPlay* play = nullptr;

  void update() override;
  void physicsUpdate() override;
  void onCollisionEnter(const eng::Collision3D&) override;

 private:
  eng::Vec2 pending_;  // the finger's movement since the last physics step
};

}  // namespace calmora
