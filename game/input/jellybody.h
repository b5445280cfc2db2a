#pragma once
// A jelly body: one physics body per distinct mesh vertex, tied to each other and to the
// object's core by springs; the mesh follows the bodies every physics step.
#include "engine/core/math/vec3.h"
#include "engine/render/components/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <utility>
#include <vector>

namespace calmora {

// A mesh vertex index with its position, while vertices are grouped.
struct Vector3WithID {
  int id = 0;
  eng::Vec3 vertex;
};

class Jellybody : public eng::Component {
  ENG_COMPONENT(Jellybody)
 public:
  eng::Mesh* _originalMesh = nullptr;  // the object's mesh instance, deformed in place
  std::vector<eng::Ref<eng::GameObject>> _jellyVertices;
  std::vector<std::vector<int>> _jellyVertexToMeshVertex;  // distinct vertex -> mesh vertices there
  std::vector<std::pair<int, int>> _springs;               // ordered pairs already joined
  std::vector<eng::Vec3> _deformedVertices;
  int _distinctVCount = 0;
  int _vCount = 0;
  int _tCount = 0;
  float _spring = 0;
  float _damper = 0;
  eng::Ref<eng::GameObject> _jellyVertex;  // template with a physics body
  bool _springsOnTriangles = false;
  eng::Ref<eng::Camera> cam;  // not used
  eng::Vec3 pos;              // not used

  void start() override;
  void physicsUpdate() override;

 private:
  void join(int a, int b);
};

}  // namespace calmora
