#pragma once
// A soft dark patch on the floor under a moving object: it follows the object across the floor,
// and shrinks and fades as the object rises, so a thrown thing reads as being in the air.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>

namespace eng {
class GameObject;
class Material;
class Transform;
}  // namespace eng

namespace calmora {

class ContactShadow : public eng::Component {
  ENG_COMPONENT(ContactShadow)
 public:
  eng::Ref<eng::Transform> target;
  float floorY = 0;
  float radius = 0.5f;     // on the floor
  float fadeHeight = 3;    // above the floor by this, the patch has gone
  float opacity = 0.45f;

  void postUpdate() override { follow(); }
  void start() override { follow(); }
  void follow();
};

// A shadow patch under `target` on the floor at `floorY`, a child of `parent`.
ContactShadow& addContactShadow(eng::Transform& parent, eng::Transform& target, float floorY, float radius,
                                float fadeHeight = 3);

}  // namespace calmora
