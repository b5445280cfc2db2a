#pragma once
// A collider from triangle data. Non-convex meshes are for static and kinematic objects; on a
// dynamic body, or when `convex` is set, the convex hull of the points is used.
#include "engine/physics3d/collider.h"

namespace eng {

class MeshCollider : public Collider {
  ENG_COMPONENT(MeshCollider)
 public:
  const CollisionMeshRef& mesh() const { return mesh_; }
  // Replacing the mesh rebuilds the shape at the next step or query.
  void setMesh(CollisionMeshRef m) {
    mesh_ = std::move(m);
    markShapeDirty();
  }
  void setMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices, std::span<const Vec2> uvs = {}) {
    setMesh(CollisionMesh::make(positions, indices, uvs));
  }
  bool convex() const { return convex_; }
  void setConvex(bool c) {
    convex_ = c;
    markShapeDirty();
  }
  ShapeDesc3D describe() const override {
    ShapeDesc3D d;
    d.kind = ShapeDesc3D::Kind::Mesh;
    d.mesh = mesh_;
    d.convex = convex_;
    return d;
  }

 private:
  CollisionMeshRef mesh_;
  bool convex_ = false;
};

}  // namespace eng
