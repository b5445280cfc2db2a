#pragma once
// One river stone of the pile: its shape (one of four), its body and the picture that grows in
// when it comes into play. Its touch is wired to the controller in the scene.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace eng

namespace calmora {

class MeditationStone;
struct ToyFinger;

class Stone : public eng::Component {
  ENG_COMPONENT(Stone)
 public:
  eng::Ref<eng::Rigidbody> myRigid;
  int type = 0;
  eng::Ref<MeditationStone> meditationStone;
  eng::Ref<eng::MeshRenderer> meshFilter;   // the drawn stone, on the child that grows
  eng::Ref<eng::MeshCollider> meshCollider;
  eng::Ref<eng::Transform> look;            // the child that grows in

  void Press(const ToyFinger& f);
  void Drag(const ToyFinger& f);
  void Hold(const ToyFinger& f);
  void Release(const ToyFinger& f);
};

}  // namespace calmora
