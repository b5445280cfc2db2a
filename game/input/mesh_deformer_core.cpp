/*
 * Treats each vertex as its own damped spring. start copies the rest positions and sizes the three
 * arrays alike, AddDeformingForce changes velocities only, and update turns velocities into
 * positions and hands them to the mesh. Until start has found a mesh, the other two return at
 * once.
 */
#include "game/input/mesh_deformer_core.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/time/time_state.h"

namespace calmora {

using eng::Vec3;

void MeshDeformerCore::start() {
  auto* renderer = getComponent<eng::MeshRenderer>();
  if (!renderer || !renderer->sharedMesh) return;
  deformingMesh = &renderer->mesh();
  originalVertices = deformingMesh->positions();
  displacedVertices = originalVertices;
  vertexVelocities.assign(originalVertices.size(), Vec3{});
}

void MeshDeformerCore::update() {
  if (!deformingMesh) return;
  uniformScale = transform().localScale().x;
  const float dt = eng::Time::deltaTime();
  for (size_t i = 0; i < displacedVertices.size(); ++i) {
    Vec3& v = vertexVelocities[i];
    v -= (displacedVertices[i] - originalVertices[i]) * uniformScale * springForce * dt;
    v *= 1 - damping * dt;
    // Velocity is kept in scaled units, so the step is divided by the scale to get back to local
    // space.
    displacedVertices[i] += v * (dt / uniformScale);
  }
  deformingMesh->editPositions() = displacedVertices;  // same size: the storage is reused
  deformingMesh->recalculateNormals();
  deformingMesh->recalculateBounds();
}

void MeshDeformerCore::AddDeformingForce(Vec3 point, float force) {
  if (!deformingMesh) return;
  Vec3 local = transform().inverseTransformPoint(point);
  const float dt = eng::Time::deltaTime();
  const float k = falloff();
  for (size_t i = 0; i < displacedVertices.size(); ++i) {
    Vec3 d = (displacedVertices[i] - local) * uniformScale;
    // With k = 2 and force 10 this gives 5 at the point itself and about 1.67 at distance 2.
    float f = force / (k + d.sqrMagnitude());
    vertexVelocities[i] += d.normalized() * f * dt;
  }
}

}  // namespace calmora
