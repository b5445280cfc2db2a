#pragma once
// Rings spreading over the pond where something touched it: a few rings made once and used in
// turn, each growing and fading over a second and a half.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class MeshRenderer;
}

namespace calmora {

class PondRipples : public eng::Component {
  ENG_COMPONENT(PondRipples)
 public:
  float seconds = 1.5f;
  float growth = 3;  // scale gained per second
  std::vector<eng::Ref<eng::MeshRenderer>> rings;

  // Two rings, one after the other, centred on `at` on the water.
  void spawn(eng::Vec3 at, float size);
  void update() override;

 private:
  struct Ring {
    float age = -1;  // < 0: resting
    float size = 1;
  };
  std::vector<Ring> state_;
  size_t next_ = 0;
};

}  // namespace calmora
