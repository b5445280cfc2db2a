#pragma once
// Conversions between the engine's types and Box2D's, shared by the module's sources. Includes
// Box2D, so only .cpp files of this folder include it.
#include "engine/core/math/vec2.h"
#include "engine/physics2d/collider2d.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng::box2d_glue {

inline b2Vec2 b2v(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ev(const b2Vec2& v) { return {v.x, v.y}; }
inline bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool finite(float f) { return std::isfinite(f); }
inline Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

}  // namespace eng::box2d_glue
