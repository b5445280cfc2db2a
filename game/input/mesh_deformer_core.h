#pragma once
// Spring-mesh deformation shared by the two deformers: every vertex is pulled back to its rest
// position by a damped spring, and pushes move nearby vertices away.
#include "engine/core/math/vec3.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <vector>

namespace calmora {

class MeshDeformerCore : public eng::Component {
 public:
  float springForce = 20;
  float damping = 5;
  eng::Mesh* deformingMesh = nullptr;  // the object's own mesh instance
  std::vector<eng::Vec3> originalVertices;   // rest positions, local space
  std::vector<eng::Vec3> displacedVertices;
  std::vector<eng::Vec3> vertexVelocities;
  float uniformScale = 1;  // the object's local x scale, refreshed every frame

  void start() override;
  void update() override;
  void AddDeformingForce(eng::Vec3 point, float force);

 protected:
  // The constant of the fall-off force / (k + distance²).
  virtual float falloff() const = 0;
};

}  // namespace calmora
