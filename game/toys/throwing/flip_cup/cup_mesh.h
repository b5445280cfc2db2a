#pragma once
// The plastic party cup: its outside shell (base, ribbed wall, rolled rim), its inside, and the
// points of its hull for the collider. The cup stands on its base at y = 0; `kCupHeight` tall.
#include "engine/core/math/vec3.h"
#include "engine/render/mesh.h"

#include <vector>

namespace calmora::cup_mesh {

inline constexpr float kCupHeight = 1.0f;
inline constexpr float kRimRadius = 0.39f;
inline constexpr float kBaseRadius = 0.27f;

eng::Mesh outside();
eng::Mesh inside();
std::vector<eng::Vec3> hull();

}  // namespace calmora::cup_mesh
