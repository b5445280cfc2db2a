#pragma once
// A soft round shadow cast on the panel behind a moving 2D-physics object: its own object (so
// it does not turn with the body), kept at an offset from the caster after each frame's motion.
#include "engine/core/math/vec3.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

// Makes the shadow under `parent`, following `caster`; `radius` in world units, `offset` from
// the caster's centre (the z part reaches the panel behind it), `strength` its darkest alpha.
eng::GameObject& addBlobShadow(eng::Transform& parent, eng::Transform& caster, float radius, eng::Vec3 offset,
                               float strength = 0.35f);

}  // namespace calmora
