#pragma once
// Where a finger is in the toy's world.
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"

#include <optional>

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;
struct ToyFinger;

// The point where the ray under screen point `screen` (pixels) crosses the plane through
// `point` with normal `normal`; none when the ray runs along the plane or away from it.
std::optional<eng::Vec3> screenToPlane(const eng::Camera& camera, eng::Vec2 screen, eng::Vec3 point = {},
                                       eng::Vec3 normal = {0, 0, 1});

// Half the width the camera shows across the plane through `point` facing it (normal +z), in
// world units: what a toy may spread its pieces over, wider in a wide window. `fallback` when
// nothing shows there.
float visibleHalfWidth(const eng::Camera* camera, eng::Vec3 point, float fallback);

// Pixels as viewport units (the screen is 1 by 1), for steps that must not depend on the
// screen's resolution.
eng::Vec2 toViewport(eng::Vec2 pixels);

// The screen's height over its width in whole numbers (a 1080 x 2400 phone: 2), at least 1 so
// that a wide window still turns what a drag turns by it.
int screenRatio();

// The first of the toy's fingers that is down and not taken away by a pause; none without one.
const ToyFinger* firstFinger(const ToyPlay* play);

// The finger came down this frame over `object`'s collider or a collider below it.
bool beganOver(const ToyFinger& finger, const eng::Transform& object);
// The finger is over `object`'s collider (or one below it) this frame.
bool isOver(const ToyFinger& finger, const eng::Transform& object);

}  // namespace calmora
