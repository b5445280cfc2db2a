#pragma once
// Conversions between the engine's types and Bullet's, shared by the module's sources. Includes
// Bullet, so only .cpp files of this folder include it.
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace eng::bullet_glue {

inline btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 ev(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool finite(float f) { return std::isfinite(f); }

}  // namespace eng::bullet_glue
