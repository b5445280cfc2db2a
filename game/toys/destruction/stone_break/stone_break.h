#pragma once
// On each rock: a tap knocks loose the next few stones in list order, throws dust where the
// finger landed and shakes the camera; the tap that frees the last stone ends the rock.
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/input/toy_finger.h"

#include <vector>

namespace eng {
class Camera;
class ParticleSystem;
}  // namespace eng

namespace calmora {

class BreakStoneController;
class ToyPlay;

class StoneBreak : public eng::Component {
  ENG_COMPONENT(StoneBreak)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<BreakStoneController> breakStoneController;
  eng::Ref<eng::ParticleSystem> particellaTransformSystem;  // the dust
  std::vector<eng::Ref<eng::Rigidbody>> rigidBodys;         // the stones, front first
  int minAmountDrop = 1;
  int maxAmountDrop = 5;  // exclusive: a tap frees 1 to 4
  float pushOut = 1.5f;   // a freed stone leaves the rock at about this speed

  // The rock's touch: a finger pressed on it.
  void Tap(const ToyFinger& tocco);
  int looseCount() const;
};

}  // namespace calmora
