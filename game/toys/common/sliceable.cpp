/*
 * Cuts an object's mesh by a plane and builds two new objects from the halves, sharing its mass
 * and keeping its motion. `Slice` checks that the cut is possible before it creates anything, and
 * `makePiece` then copies pose, materials and settings, so a piece can be cut again. The original
 * is neither changed nor destroyed; that is left to the caller.
 */
#include "game/toys/common/sliceable.h"

#include "engine/core/log.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh_slice.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

namespace calmora {
namespace {

// The volume of the bounding box, which is enough for sharing out mass. The floor on each side
// keeps a flat piece above zero, so the division in `Slice` always has a positive sum.
float volume(const eng::Mesh& m) {
  const eng::Vec3 s = m.bounds().size();
  return std::max(s.x, 1e-4f) * std::max(s.y, 1e-4f) * std::max(s.z, 1e-4f);
}

eng::GameObject& makePiece(eng::GameObject& from, const eng::MeshRenderer& renderer, const Sliceable& how,
                           int capSubMesh, eng::Mesh&& mesh, float mass) {
  eng::World& world = from.world();
  auto& o = world.createObject(from.name(), from.transform().parent());
  o.setTag(from.tag());
  o.setLayer(from.layer());
  // The piece has the same parent, so copying the local values puts it exactly where the original
  // is.
  o.transform().setLocalPosition(from.transform().localPosition());
  o.transform().setLocalRotation(from.transform().localRotation());
  o.transform().setLocalScale(from.transform().localScale());
  auto shared = std::make_shared<eng::Mesh>(std::move(mesh));
  auto& r = o.addComponent<eng::MeshRenderer>(shared, renderer.sharedMaterial());
  r.sharedMaterials = renderer.sharedMaterials;
  // The cap's faces need a material at their own index. A mesh with one material and cap index 1
  // gets a second entry on the first cut; on the next cut the list already has two, so nothing is
  // added.
  if (how.IsSolid && capSubMesh >= static_cast<int>(r.sharedMaterials.size()))
    r.sharedMaterials.push_back(how.capMaterial ? how.capMaterial : renderer.sharedMaterial());
  auto& collider = o.addComponent<eng::MeshCollider>();
  collider.setMesh(shared->positions(), shared->indices());
  collider.setConvex(true);
  auto& body = o.addComponent<eng::Rigidbody>();
  body.setMass(mass);
  body.setUseGravity(how.UseGravity);
  // Without a body on the original there is no motion to pass on.
  if (auto* was = from.getComponent<eng::Rigidbody>()) {
    body.setVelocity(was->velocity());
    body.setAngularVelocity(was->angularVelocity());
  }
  auto& again = o.addComponent<Sliceable>();
  again.IsSolid = how.IsSolid;
  again.UseGravity = how.UseGravity;
  again.ReverseWireTriangles = how.ReverseWireTriangles;
  again.ShareVertices = how.ShareVertices;
  again.SmoothVertices = how.SmoothVertices;
  again.capMaterial = how.capMaterial;
  again.capUvScale = how.capUvScale;
  // Storing the index that was used makes later cuts put their caps in the same submesh instead of
  // adding another each time.
  again.capSubMesh = how.IsSolid ? capSubMesh : how.capSubMesh;
  return o;
}

}  // namespace

// The plane is applied to the mesh as stored, so it must be given in the object's local space. A
// missing component or mesh is logged as a mistake in the setup; a plane that misses returns false
// quietly.
bool Slice(const eng::Plane& plane, eng::GameObject& objectToCut, SlicePieces& pieces) {
  // Cleared first, so a failed cut leaves no pieces from an earlier one.
  pieces = {};
  const auto* how = objectToCut.getComponent<Sliceable>();
  if (!how) {
    eng::log::warn("Slice: {} is not sliceable", objectToCut.name());
    return false;
  }
  const auto* renderer = objectToCut.getComponent<eng::MeshRenderer>();
  if (!renderer || !renderer->sharedMesh || renderer->sharedMesh->triangleCount() == 0) {
    eng::log::warn("Slice: {} has no mesh to cut", objectToCut.name());
    return false;
  }
  const eng::Mesh& whole = *renderer->sharedMesh;
  // A negative index asks for a new submesh, which comes right after the existing ones: with two,
  // the cap is number 2.
  const int capSubMesh = how->capSubMesh >= 0 ? how->capSubMesh : whole.subMeshCount();
  eng::Mesh positive, negative;
  const eng::SliceResult result = eng::sliceMesh(
      whole, plane, positive, negative,
      {.caps = how->IsSolid, .capSubMesh = how->capSubMesh, .capUvScale = how->capUvScale});
  // Both sides must have triangles, or one piece would be an empty object.
  if (!result.cut || positive.triangleCount() == 0 || negative.triangleCount() == 0) return false;

  float mass = 1;
  if (const auto* body = objectToCut.getComponent<eng::Rigidbody>()) mass = body->mass();
  // Measured before the meshes are moved into the pieces. Boxes of 3 and 1 split a mass of 2 into
  // 1.5 and 0.5, so the total is kept.
  const float vp = volume(positive), vn = volume(negative);
  const float share = vp / (vp + vn);
  pieces.positive = &makePiece(objectToCut, *renderer, *how, capSubMesh, std::move(positive), mass * share);
  pieces.negative = &makePiece(objectToCut, *renderer, *how, capSubMesh, std::move(negative), mass * (1 - share));
  return true;
}

}  // namespace calmora
