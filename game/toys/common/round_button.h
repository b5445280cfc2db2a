#pragma once
// A round push button in the scene: a glossy cap with its label, facing the camera, and a box
// collider to put a ToyTouch on.
#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

eng::GameObject& roundButton(eng::Transform& parent, const char* name, const char* label, eng::Color color, eng::Vec3 at,
                             float radius = 0.62f);

}  // namespace calmora
