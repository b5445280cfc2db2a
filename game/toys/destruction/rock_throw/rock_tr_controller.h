#pragma once
// On the stone: each touch of the water splashes and ripples; a skip left lifts it off again,
// and with none left it goes through the surface and sinks.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace eng

namespace calmora {

class PondRipples;
class RockThrowController;

class RockTrController : public eng::Component {
  ENG_COMPONENT(RockTrController)
 public:
  eng::Ref<RockThrowController> rockThrowController;
  int countJump = 3;  // skips left
  eng::Ref<eng::ParticleSystem> fxWater;
  eng::Ref<PondRipples> ripples;
  bool isRoi = false;  // it has touched the water once
  eng::Ref<eng::Rigidbody> rock;
  eng::Ref<eng::Collider> meshCollider;
  eng::audio::ClipPtr splash, smallApplauso, plop;
  bool isPoint = false;  // this throw has scored
  bool sunk = false;
  float waterY = 0;

  void update() override;
  void onCollisionEnter(const eng::Collision3D& c) override;
  void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace calmora
