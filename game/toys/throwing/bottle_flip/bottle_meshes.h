#pragma once
// The bottles: three kinds, each a clear or tinted shell, the liquid inside it, a cap and a
// band label, standing on their base at y = 0.
#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"
#include "engine/render/mesh.h"

#include <vector>

namespace calmora::bottle_meshes {

struct Kind {
  const char* name;
  float height;  // base to cap top
  float radius;  // widest
  float fill;    // share of the body the liquid fills
  eng::Color shell, liquid, cap, label;
};

const std::vector<Kind>& kinds();

eng::Mesh shell(const Kind& k);
eng::Mesh liquid(const Kind& k);
eng::Mesh cap(const Kind& k);
eng::Mesh label(const Kind& k);
std::vector<eng::Vec3> hull(const Kind& k);

}  // namespace calmora::bottle_meshes
