#pragma once
// On each bag template: its two swinging bodies, side to side (`asta`, hinged on the chain's
// swivel about the view axis) and front to back (`astaX`, the swivel hinged to the ceiling hook).
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace calmora {

class BoxingItem : public eng::Component {
  ENG_COMPONENT(BoxingItem)
 public:
  eng::Ref<eng::Rigidbody> asta;
  eng::Ref<eng::Rigidbody> astaX;
};

}  // namespace calmora
