#pragma once
// One virus: each physics step, while the run goes on, it heads for the hero at a whole-number
// speed drawn anew (4 or 5); once the run is over it stops. A parked one stays put.
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace calmora {

class PlayerVirusController;
class ToyPlay;

class VirussMove : public eng::Component {
  ENG_COMPONENT(VirussMove)
 public:
  eng::Ref<eng::Rigidbody> enemyRb;
  eng::Ref<eng::Transform> player;
  eng::Ref<PlayerVirusController> playerController;
  eng::Ref<eng::Transform> look;  // the drawn virus, which wobbles round while it chases
  bool inPlay = false;
  ToyPlay* play = nullptr;
  float spin = 40;  // degrees a second, so it wobbles as it comes

  void physicsUpdate() override;
  void update() override;
};

}  // namespace calmora
