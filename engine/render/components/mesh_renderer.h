#pragma once
// Draws a mesh with one material per sub-mesh. The mesh and materials are shared between
// copies; mesh() and material() give this renderer its own copy on first use.
#include "engine/render/components/renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>
#include <vector>

namespace eng {

class MeshRenderer : public Renderer {
  ENG_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  MeshRenderer(const MeshRenderer& o);

  std::shared_ptr<Mesh> sharedMesh;
  std::vector<std::shared_ptr<Material>> sharedMaterials;

  Mesh& mesh();
  Material& material();  // the first material, made this renderer's own
  const std::shared_ptr<Material>& sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> m);
  PropertyBlock& propertyBlock();
  bool hasPropertyBlock() const { return block_ != nullptr; }

  Bounds worldBounds() const override;
  void collect(RenderFrame& frame) override;

 private:
  bool ownMesh_ = false;
  bool ownMaterial_ = false;
  std::unique_ptr<PropertyBlock> block_;
};

}  // namespace eng
