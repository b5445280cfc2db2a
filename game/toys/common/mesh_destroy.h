#pragma once
// Breaks the object's mesh into fragments (the engine's random-plane fracture): each fragment
// becomes an object at the broken object's pose with its materials, a convex collider, a body of
// `mass` carrying on with the broken body's velocity, and its own MeshDestroy, so it can be
// broken again; unless `isNoAddRb`, each is pushed out from the middle. The broken object goes.
// Fragments are put under `posSet` (else the broken object's parent) and handed to the
// `ledger`, which keeps their number bounded.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Transform;
}

namespace calmora {

class FragmentLedger;

class MeshDestroy : public eng::Component {
  ENG_COMPONENT(MeshDestroy)
 public:
  int CutCascades = 3;
  float ExplodeForce = 1;
  float mass = 0.1f;
  eng::Ref<eng::Transform> posSet;
  bool isNoAddRb = false;
  eng::Ref<FragmentLedger> ledger;

  // Breaks and destroys this object; the number of fragments made.
  int DestroyMesh();
};

}  // namespace calmora
