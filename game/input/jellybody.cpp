/*
 * Makes a mesh wobble by giving each distinct vertex position a physics body. At start it groups
 * vertices by position, spawns one corner per group, and ties the corners to each other and to the
 * core with springs. Each physics step then copies the corner positions back into the mesh. Group
 * number, corner index and vertex list share one index throughout.
 */
#include "game/input/jellybody.h"

#include "engine/core/log.h"
#include "engine/physics3d/joints.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace calmora {

using eng::Vec3;

void Jellybody::start() {
  auto* renderer = getComponent<eng::MeshRenderer>();
  if (!renderer || !renderer->sharedMesh || !_jellyVertex) {
    eng::log::warn("Jellybody on '{}' needs a mesh and a vertex template", gameObject().name());
    // Leaves _originalMesh unset, which makes physicsUpdate do nothing.
    return;
  }
  _originalMesh = &renderer->mesh();
  const auto& positions = _originalMesh->positions();
  _vCount = static_cast<int>(positions.size());
  _tCount = static_cast<int>(_originalMesh->indexCount());
  _deformedVertices = positions;

  // Groups of identical positions, numbered in order of first occurrence.
  std::vector<Vector3WithID> firsts;
  std::vector<int> groupOf(static_cast<size_t>(_vCount), 0);
  _jellyVertexToMeshVertex.clear();
  for (int i = 0; i < _vCount; ++i) {
    Vector3WithID v{i, positions[static_cast<size_t>(i)]};
    // Meshes repeat a position where faces meet with different normals. A cube with 24 vertices
    // yields 8 groups of three; without grouping its faces would come apart. The comparison is
    // exact, so nearly equal positions become separate corners.
    auto it = std::find_if(firsts.begin(), firsts.end(), [&](const Vector3WithID& f) {
      return eng::exactlyEqual(f.vertex, v.vertex);
    });
    int g = static_cast<int>(it - firsts.begin());
    if (it == firsts.end()) {
      firsts.push_back(v);
      _jellyVertexToMeshVertex.emplace_back();
    }
    _jellyVertexToMeshVertex[static_cast<size_t>(g)].push_back(i);
    groupOf[static_cast<size_t>(i)] = g;
  }
  _distinctVCount = static_cast<int>(firsts.size());

  _jellyVertices.clear();
  for (const auto& f : firsts) {
    eng::GameObject& o = world().instantiate(*_jellyVertex, &transform());
    o.transform().setLocalPosition(f.vertex);
    _jellyVertices.emplace_back(&o);
  }

  _springs.clear();
  if (_springsOnTriangles) {
    const auto& idx = _originalMesh->indices();
    auto group = [&](uint32_t vertex) { return vertex < groupOf.size() ? groupOf[vertex] : 0; };
    // Stops before an incomplete last triangle.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
      int a = group(idx[t]), b = group(idx[t + 1]), c = group(idx[t + 2]);
      join(a, b);
      join(a, c);
      join(b, c);
    }
  } else {
    // Visits both (i, j) and (j, i), so each pair gets two springs: 8 corners make 56 joints.
    for (int i = 0; i < _distinctVCount; ++i)
      for (int j = 0; j < _distinctVCount; ++j)
        if (i != j) join(i, j);
  }

  auto* core = getComponent<eng::Rigidbody>();
  for (auto& v : _jellyVertices) {
    auto& joint = v->addComponent<eng::SpringJoint>();
    // The pull to the core has its own fixed strength, independent of _spring and _damper.
    joint.spring = 1;
    joint.damper = 1;
    joint.setConnectedBody(core);
  }
}

void Jellybody::join(int a, int b) {
  // Neighbouring triangles share edges, and this keeps a repeated pair from doubling its spring.
  // Pairs are ordered, so (a, b) and (b, a) count as different.
  if (std::find(_springs.begin(), _springs.end(), std::pair{a, b}) != _springs.end()) return;
  _springs.emplace_back(a, b);
  auto* other = _jellyVertices[static_cast<size_t>(b)]->getComponent<eng::Rigidbody>();
  auto& joint = _jellyVertices[static_cast<size_t>(a)]->addComponent<eng::SpringJoint>();
  joint.spring = _spring;
  joint.damper = _damper;
  joint.setConnectedBody(other);
}

void Jellybody::physicsUpdate() {
  if (!_originalMesh) return;
  for (size_t g = 0; g < _jellyVertices.size(); ++g) {
    eng::GameObject* o = _jellyVertices[g].get();
    if (!o) continue;
    Vec3 local = o->transform().localPosition();
    // Corners are children of the jelly, so their local positions are already in mesh space. A
    // corner that is gone leaves its vertices where they last were.
    for (int i : _jellyVertexToMeshVertex[g]) _deformedVertices[static_cast<size_t>(i)] = local;
  }
  _originalMesh->editPositions() = _deformedVertices;
  // Normals and bounds derive from the positions, so both follow the write.
  _originalMesh->recalculateNormals();
  _originalMesh->recalculateBounds();
}

}  // namespace calmora
