/*
 * Builds tweens in the manager's pool and hands back handles to them. Each function takes a slot
 * from the manager, fills in the kind, duration and given value, and returns at once; nothing is
 * read from or written to the scene here. The start value is captured at the first step past the
 * delay, which leaves the caller time to chain options on the handle. Transform tweens record
 * their object as both subject and default target, while value and call tweens are tied to no
 * object until setTarget is used.
 */
#include "engine/tween/tween_ops.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"

#include <utility>

namespace eng::tween {

using eng::detail::Tween;
using eng::detail::TweenKind;
using eng::detail::TweenTarget;

namespace {

constexpr uint8_t kAllAxes = 0b111;

// Hands the slot back through the reference because the handle is made from it later. A negative
// duration becomes 0, and such a tween finishes on its first step past the delay.
Tween& newTween(TweenManager& m, TweenKind kind, float duration, uint32_t& slot) {
  slot = m.create(kind);
  Tween& tw = m.at(slot);
  tw.duration = duration < 0 ? 0 : duration;
  return tw;
}

Tween& newTransformTween(TweenManager& m, Transform& t, TweenKind kind, Vec4 given, float duration,
                         uint32_t& slot) {
  Tween& tw = newTween(m, kind, duration, slot);
  // subject is the object that gets written to, and target is what kill and pause requests match.
  // They start equal, but setTarget can change the target alone.
  tw.subject = t.gameObject().slot();
  tw.target = {TweenTarget::Kind::Object, tw.subject};
  tw.given = given;
  return tw;
}

TweenHandle transformTween(Transform& t, TweenKind kind, Vec4 given, float duration, uint8_t axes = kAllAxes) {
  TweenManager& m = Tweens::manager();
  uint32_t slot;
  newTransformTween(m, t, kind, given, duration, slot).axes = axes;
  return makeTweenHandle(m, slot);
}

// Position, scale and Euler values leave w at 0; a quaternion uses all four components.
Vec4 pack(Vec3 v) { return toVec4(v, 0); }
Vec4 pack(Quat q) { return {q.x, q.y, q.z, q.w}; }

TweenHandle axisTween(Transform& t, TweenKind kind, int axis, float to, float duration) {
  Vec4 given;
  given[axis] = to;
  // Axis 1 gives the mask 0b010. Components outside the mask are taken from the object again at
  // each step, so moveX and moveY can run on one transform together.
  return transformTween(t, kind, given, duration, static_cast<uint8_t>(1u << axis));
}

TweenHandle jolt(Transform& t, TweenKind kind, Vec3 amount, float duration, int halfWaves, float rebound) {
  TweenManager& m = Tweens::manager();
  uint32_t slot;
  Tween& tw = newTransformTween(m, t, kind, pack(amount), duration, slot);
  // At least one half-wave is needed for any motion, and rebound is held to 0..1 so that swings
  // past the start never grow.
  tw.oscillations = halfWaves < 1 ? 1 : halfWaves;
  tw.rebound = rebound < 0 ? 0 : (rebound > 1 ? 1 : rebound);
  // joltShape takes the eased progress as its place along the wave, so another ease would bunch up
  // the swings.
  tw.ease = Ease::Linear;  // the wave is the shape
  return makeTweenHandle(m, slot);
}

}  // namespace

TweenHandle move(Transform& t, Vec3 to, float duration) {
  return transformTween(t, TweenKind::Position, pack(to), duration);
}
TweenHandle moveX(Transform& t, float to, float duration) { return axisTween(t, TweenKind::Position, 0, to, duration); }
TweenHandle moveY(Transform& t, float to, float duration) { return axisTween(t, TweenKind::Position, 1, to, duration); }
TweenHandle moveZ(Transform& t, float to, float duration) { return axisTween(t, TweenKind::Position, 2, to, duration); }

TweenHandle moveLocal(Transform& t, Vec3 to, float duration) {
  return transformTween(t, TweenKind::LocalPosition, pack(to), duration);
}
TweenHandle moveLocalX(Transform& t, float to, float duration) {
  return axisTween(t, TweenKind::LocalPosition, 0, to, duration);
}
TweenHandle moveLocalY(Transform& t, float to, float duration) {
  return axisTween(t, TweenKind::LocalPosition, 1, to, duration);
}
TweenHandle moveLocalZ(Transform& t, float to, float duration) {
  return axisTween(t, TweenKind::LocalPosition, 2, to, duration);
}

// Interpolates the angles axis by axis, unlike the Quat overload, which slerps between two
// orientations.
TweenHandle rotate(Transform& t, Vec3 eulerTo, float duration) {
  return transformTween(t, TweenKind::Euler, pack(eulerTo), duration);
}
TweenHandle rotateLocal(Transform& t, Vec3 eulerTo, float duration) {
  return transformTween(t, TweenKind::LocalEuler, pack(eulerTo), duration);
}
TweenHandle rotate(Transform& t, Quat to, float duration) {
  return transformTween(t, TweenKind::Rotation, pack(to), duration);
}
TweenHandle rotateLocal(Transform& t, Quat to, float duration) {
  return transformTween(t, TweenKind::LocalRotation, pack(to), duration);
}

TweenHandle scale(Transform& t, Vec3 to, float duration) {
  return transformTween(t, TweenKind::Scale, pack(to), duration);
}
TweenHandle scale(Transform& t, float uniformTo, float duration) {
  return scale(t, Vec3{uniformTo, uniformTo, uniformTo}, duration);
}

TweenHandle joltScale(Transform& t, Vec3 amount, float duration, int halfWaves, float rebound) {
  return jolt(t, TweenKind::JoltScale, amount, duration, halfWaves, rebound);
}
TweenHandle joltPosition(Transform& t, Vec3 amount, float duration, int halfWaves, float rebound) {
  return jolt(t, TweenKind::JoltPosition, amount, duration, halfWaves, rebound);
}

TweenHandle followPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathOptions options) {
  TweenManager& m = Tweens::manager();
  uint32_t slot;
  Tween& tw = newTransformTween(m, t, TweenKind::Path, {}, duration, slot);
  // Only stored for now; captureStart builds the curve once the object's starting point is known.
  // With relative() the waypoints are offsets from that point.
  tw.path.setWaypoints(std::move(waypoints));
  tw.path.options = options;
  return makeTweenHandle(m, slot);
}

TweenHandle delayedCall(float seconds, std::function<void()> fn) {
  TweenManager& m = Tweens::manager();
  uint32_t slot;
  // The wait is the tween's duration, not its delay, so delay() adds to it: delayedCall(2,
  // fn).delay(1) fires after 3 seconds. The Call kind writes no value and just runs until
  // onComplete.
  Tween& tw = newTween(m, TweenKind::Call, seconds, slot);
  tw.ease = Ease::Linear;
  tw.onComplete = std::move(fn);
  return makeTweenHandle(m, slot);
}

Sequence sequence() {
  TweenManager& m = Tweens::manager();
  return makeSequence(m, m.create(TweenKind::Sequence));
}

TweenHandle value(float start, float end, float duration, std::function<void(float)> fn) {
  // The start is wrapped in a getter so that value shares the path of getter and setter tweens.
  // The check on fn matters because calling an empty std::function throws, and step would then
  // kill the tween.
  return to([start] { return start; }, [fn = std::move(fn)](float v) { if (fn) fn(v); }, end, duration);
}

namespace detail {
// Common base for tweens on plain values. get runs when the start is captured and set runs on each
// applied step, both without a check, so neither may be empty.
TweenHandle makeValueTween(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration) {
  TweenManager& m = Tweens::manager();
  uint32_t slot;
  Tween& tw = newTween(m, TweenKind::Value, duration, slot);
  tw.get = std::move(get);
  tw.set = std::move(set);
  tw.given = end;
  return makeTweenHandle(m, slot);
}
}  // namespace detail

}  // namespace eng::tween
