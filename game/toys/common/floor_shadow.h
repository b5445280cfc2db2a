#pragma once
// A soft round shadow lying on a floor under something that moves above it: it follows the
// caster's X and Z at the floor's height and grows fainter and wider as the caster rises. Scenes
// without shadow maps use it for contact shading.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>

namespace eng {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class FloorShadow : public eng::Component {
  ENG_COMPONENT(FloorShadow)
 public:
  eng::Ref<eng::Transform> caster;
  float floorY = 0;
  eng::Vec2 size{1, 0.5f};  // X and Z extent when the caster touches the floor
  float reach = 3;          // height above the floor where the shadow has faded out
  float opacity = 0.35f;

  void postUpdate() override;

 private:
  float shown_ = -1;  // the opacity last written
};

// The shadow's soft dark disc, shared by every floor shadow and by still shadows a toy lays itself (tint it with "_Color").
const std::shared_ptr<eng::Material>& floorShadowMaterial();
const std::shared_ptr<eng::Mesh>& floorShadowQuad();

// A shadow object under `parent`: a flat quad with a soft dark disc, facing up.
FloorShadow& buildFloorShadow(eng::Transform& parent, eng::Transform* caster, float floorY, eng::Vec2 size,
                            float opacity = 0.35f);

}  // namespace calmora
