#pragma once
// A cut cube of soap: it bounces back off a wall (anything tagged "Wall").
#include "engine/scene/component.h"

namespace calmora {

class SurfaceSoap : public eng::Component {
  ENG_COMPONENT(SurfaceSoap)
 public:
  bool isCut = false;
  float force = 10;

  void onCollisionEnter(const eng::Collision3D& collision) override;
};

}  // namespace calmora
