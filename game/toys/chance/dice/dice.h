#pragma once
// One die of the pair: its body, one marker per face (faces 1 to n in order) and its rattle, and
// the trigger that follows it and measures how fast it moves, so only a real knock rattles.
#include "engine/audio/audio_clip.h"
#include "engine/audio/components/audio_source.h"
#include "engine/core/math/vec3.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <vector>

namespace calmora {

class BuzzGate;
class ToyPlay;

class Dice : public eng::Component {
  ENG_COMPONENT(Dice)
 public:
  static constexpr float kRestSpeed = 0.05f;
  static constexpr float kLowestMarker = -10;  // a marker fallen below this never counts

  eng::Ref<eng::Rigidbody> rigid;
  std::vector<eng::Ref<eng::Transform>> numeri;
  eng::audio::ClipPtr rattleClip;
  eng::Ref<BuzzGate> buzzGate;
  ToyPlay* play = nullptr;

  // Both its speeds below kRestSpeed.
  bool atRest() const;
  // The face whose marker is highest in the world, from 1; 0 when no marker counts.
  int face() const;
  // The rattle: a fresh pitch each knock, started unless it is still sounding, one relax step.
  void Rattle();
  void onCollisionEnter(const eng::Collision3D&) override;

 private:
  eng::Ref<eng::AudioSource> audioSource_;
};

class ColliderDado : public eng::Component {
  ENG_COMPONENT(ColliderDado)
 public:
  eng::Ref<Dice> dado;
  float sogliaSuono = 0.5f;
  float velocita = 0;  // distance moved last frame x frame time x 1000, as the design measures it
  ToyPlay* play = nullptr;

  void start() override;
  void update() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  eng::Vec3 last_;
};

}  // namespace calmora
