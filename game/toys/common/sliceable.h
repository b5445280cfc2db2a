#pragma once
// Marks an object a knife may cut, with how its pieces are made, and `Slice`, which cuts it.
#include "engine/core/math/plane.h"
#include "engine/scene/component.h"

#include <memory>

namespace eng {
class GameObject;
class Material;
}  // namespace eng

namespace calmora {

class Sliceable : public eng::Component {
  ENG_COMPONENT(Sliceable)
 public:
  bool IsSolid = true;     // close each cut face with a cap
  bool UseGravity = true;  // the pieces' bodies fall
  // Kept for scene data; the mesh slicer has one way of joining a cut (blended vertices shared
  // along the edge, flat caps facing out of their piece), so these change nothing.
  bool ReverseWireTriangles = false;
  bool ShareVertices = true;
  bool SmoothVertices = false;
  std::shared_ptr<eng::Material> capMaterial;  // the inside; none: the caps take the first material
  float capUvScale = 1;
  int capSubMesh = -1;  // where earlier cuts put their caps, so a piece cut again keeps one
};

struct SlicePieces {
  eng::GameObject* positive = nullptr;  // on the side the plane's normal points to
  eng::GameObject* negative = nullptr;
};

// Cuts `objectToCut` along `plane` (in its local space) into two new objects at its pose, under
// its parent, each with its part of the mesh, a convex collider, a body carrying on with the cut
// object's velocity and its own Sliceable. False, with nothing made, when the object has no
// Sliceable or no mesh (logged) or the plane misses it. The caller destroys the object cut.
bool Slice(const eng::Plane& plane, eng::GameObject& objectToCut, SlicePieces& pieces);

}  // namespace calmora
