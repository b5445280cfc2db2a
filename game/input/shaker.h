#pragma once
// Jitters an object about its start position, one new random offset every `tempo` seconds.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

namespace calmora {

class Shaker : public eng::Component {
  ENG_COMPONENT(Shaker)
 public:
  eng::Vec3 raggio;  // jitter radius per axis
  float tempo = 0.1f;
  float timer = 0;
  eng::Transform* trans = nullptr;
  eng::Vec3 posizioneIniziale;

  void start() override;
  void update() override;
};

}  // namespace calmora
