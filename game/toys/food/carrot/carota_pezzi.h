#pragma once
// The slices of one vegetable, in cut order: kinematic until cut; the last is the end piece,
// which is never cut off.
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <vector>

namespace eng {
class Rigidbody;
}

namespace calmora {

class CarotaPezzi : public eng::Component {
  ENG_COMPONENT(CarotaPezzi)
 public:
  std::vector<eng::Ref<eng::Rigidbody>> pezziCarota;

  // Notes where every slice lies in the whole vegetable, and puts them all back there, kinematic
  // and still.
  void keepRest();
  void restore();
  // What the slices draw, hidden while the vegetable waits for its turn.
  void show(bool shown);

 private:
  std::vector<eng::Vec3> restPos_;
  std::vector<eng::Quat> restRot_;
};

}  // namespace calmora
