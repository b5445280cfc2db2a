/*
 * Queues one draw item per sub-mesh, pairing it with a material and the object's matrix. Mesh and
 * materials are held by shared pointer and cloned only when mesh() or material() asks for a
 * private copy; ownMesh_ and ownMaterial_ remember that this was done. The draw items hold raw
 * pointers, so the mesh, materials and property block must outlive the frame's use of them.
 */
#include "engine/render/components/mesh_renderer.h"

#include "engine/render/frustum.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace eng {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : sharedMesh(std::move(mesh)) {
  if (material) sharedMaterials.push_back(std::move(material));
}

// The copy's own flags start false, so its first mesh() or material() call clones again. The
// property block is duplicated at once, not shared.
MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : Renderer(o), sharedMesh(o.sharedMesh), sharedMaterials(o.sharedMaterials) {
  if (o.block_) block_ = std::make_unique<PropertyBlock>(*o.block_);
}

Mesh& MeshRenderer::mesh() {
  if (!ownMesh_) {
    sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
    ownMesh_ = true;
  }
  return *sharedMesh;
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  // An empty static pointer gives the returned reference something lasting to refer to.
  static const std::shared_ptr<Material> none;
  return sharedMaterials.empty() ? none : sharedMaterials.front();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(m));
  else sharedMaterials.front() = std::move(m);
  // The new material belongs to the caller, so the next material() call must clone it before
  // handing it out for editing.
  ownMaterial_ = false;
}

Material& MeshRenderer::material() {
  if (!ownMaterial_ || sharedMaterials.empty()) {
    auto copy = sharedMaterials.empty() ? std::make_shared<Material>() : std::make_shared<Material>(*sharedMaterials[0]);
    if (sharedMaterials.empty()) sharedMaterials.push_back(copy);
    else sharedMaterials[0] = copy;
    ownMaterial_ = true;
  }
  return *sharedMaterials[0];
}

PropertyBlock& MeshRenderer::propertyBlock() {
  if (!block_) block_ = std::make_unique<PropertyBlock>();
  return *block_;
}

Bounds MeshRenderer::worldBounds() const {
  if (!sharedMesh) return {};
  return transformBounds(sharedMesh->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::collect(RenderFrame& frame) {
  if (!sharedMesh || sharedMaterials.empty() || !sharedMesh->isValid()) return;
  const Mat4& model = transform().localToWorldMatrix();
  int subMeshes = std::max(1, sharedMesh->subMeshCount());
  for (int i = 0; i < subMeshes; ++i) {
    DrawItem d;
    d.mesh = sharedMesh.get();
    d.subMesh = i;
    // Surplus sub-meshes reuse the last material: three sub-meshes with two materials use 0, 1 and
    // 1.
    d.material = sharedMaterials[std::min<size_t>(static_cast<size_t>(i), sharedMaterials.size() - 1)].get();
    d.properties = block_.get();
    d.model = model;
    d.layer = static_cast<uint32_t>(gameObject().layer());
    d.sortingLayer = sortingLayer;
    d.sortingOrder = sortingOrder;
    d.creation = static_cast<uint32_t>(creationOrder());
    frame.items.push_back(d);
  }
}

}  // namespace eng
