#pragma once
// Sets the scene's 3D gravity when it starts; the launcher puts the default back on the way to
// the menu.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

namespace calmora {

class GravitySetting : public eng::Component {
  ENG_COMPONENT(GravitySetting)
 public:
  eng::Vec3 vector{0, -20, 0};
  void start() override;
};

}  // namespace calmora
