#pragma once
// Creating tweens. Every function returns a handle to set options on; start values are read at
// the tween's first step after its delay. Transform tweens target their object: they die with it
// and Tweens::kill(object) stops them.
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tween_value.h"
#include "engine/tween/tweens.h"

#include <functional>
#include <vector>

namespace eng {
class Transform;
}

namespace eng::tween {

// World position, or one world axis.
TweenHandle move(Transform& t, Vec3 to, float duration);
TweenHandle moveX(Transform& t, float to, float duration);
TweenHandle moveY(Transform& t, float to, float duration);
TweenHandle moveZ(Transform& t, float to, float duration);
// Local position, or one local axis.
TweenHandle moveLocal(Transform& t, Vec3 to, float duration);
TweenHandle moveLocalX(Transform& t, float to, float duration);
TweenHandle moveLocalY(Transform& t, float to, float duration);
TweenHandle moveLocalZ(Transform& t, float to, float duration);

// To Euler angles, each axis the short way (at most 180 degrees); the end pose is exactly
// Euler(to). With relative(), the angles are a turn taken as given.
TweenHandle rotate(Transform& t, Vec3 eulerTo, float duration);
TweenHandle rotateLocal(Transform& t, Vec3 eulerTo, float duration);
// To a rotation along the shortest arc; with relative(), the end is start * to.
TweenHandle rotate(Transform& t, Quat to, float duration);
TweenHandle rotateLocal(Transform& t, Quat to, float duration);

// Local scale.
TweenHandle scale(Transform& t, Vec3 to, float duration);
TweenHandle scale(Transform& t, float uniformTo, float duration);

// A jolt of the local scale or local position: out along `amount`, then swinging back and forth
// about the start with shrinking size, ending exactly at the start. halfWaves counts the swings;
// rebound (0..1) sizes those past the start.
TweenHandle joltScale(Transform& t, Vec3 amount, float duration, int halfWaves = 10, float rebound = 1);
TweenHandle joltPosition(Transform& t, Vec3 amount, float duration, int halfWaves = 10, float rebound = 1);

// Through the waypoints (the path starts where the object is when the tween starts).
TweenHandle followPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathOptions options = {});

// Calls fn after `seconds` of game time (or unscaled time with unscaled()).
TweenHandle delayedCall(float seconds, std::function<void()> fn);

// An empty sequence to append to.
Sequence sequence();

}  // namespace eng::tween
