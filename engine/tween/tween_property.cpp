// Reading start values from, and writing stepped values to, the property a tween drives.
#include "engine/core/math/angles.h"
#include "engine/core/math/quat.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"

#include <cmath>

namespace eng::detail {
namespace {

// Quaternions travel in the same Vec4 fields as other values, component by component, with no
// conversion.
Vec4 fromQuat(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat toQuat(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

bool isPosition(TweenKind k) { return k == TweenKind::Position || k == TweenKind::LocalPosition; }
bool isEuler(TweenKind k) { return k == TweenKind::Euler || k == TweenKind::LocalEuler; }

// The transform may be null only for the kinds that don't touch it; captureStart checks this
// before calling.
Vec4 readCurrent(const Tween& t, Transform* tr) {
  switch (t.kind) {
    case TweenKind::Position: return toVec4(tr->position(), 0);
    case TweenKind::LocalPosition:
    // Jolts read the local value because applyValue writes them back in local space.
    case TweenKind::JoltPosition: return toVec4(tr->localPosition(), 0);
    case TweenKind::Scale:
    case TweenKind::JoltScale: return toVec4(tr->localScale(), 0);
    case TweenKind::Euler: return toVec4(tr->eulerAngles(), 0);
    case TweenKind::LocalEuler: return toVec4(tr->localEulerAngles(), 0);
    case TweenKind::Rotation: return fromQuat(tr->rotation());
    case TweenKind::LocalRotation: return fromQuat(tr->localRotation());
    case TweenKind::Path: return toVec4(t.path.options.local ? tr->localPosition() : tr->position(), 0);
    case TweenKind::Value: return t.get();
    case TweenKind::Call:
    case TweenKind::Sequence: break;
  }
  return {};
}

// A decaying wave: the first half-wave goes out along the jolt, later ones swing back and
// forth with shrinking size, and it is exactly zero at the end.
float joltShape(float x, int halfWaves, float rebound) {
  if (x <= 0 || x >= 1) return 0;
  // With 2 half-waves, x = 0.25 gives 1 * 0.75 = 0.75 and x = 0.75 gives -1 * 0.25 = -0.25, which
  // rebound then scales. A single half-wave never goes negative, so rebound has no effect on it.
  float s = std::sin(kPi * static_cast<float>(halfWaves < 1 ? 1 : halfWaves) * x) * (1 - x);
  return s < 0 ? s * rebound : s;
}

void writePath(Tween& t, Transform* tr, int loop, float eased) {
  const TweenPath& path = t.path;
  // Some eases and curves overshoot 0..1, but the path has no points beyond its ends.
  float s = clamp01(eased);
  auto at = [&](float fraction) {
    return path.pointAt(path.options.constantSpeed ? path.parameterAtDistance(fraction) : fraction);
  };
  // Each incremental loop begins where the last one ended: loop 2 is shifted by twice the way from
  // start to last point.
  Vec3 shift = (t.loopMode == LoopMode::Incremental) ? (path.lastPoint() - t.start.xyz()) * static_cast<float>(loop)
                                                     : Vec3{};
  Vec3 p = (s >= 1 ? path.lastPoint() : at(s)) + shift;
  if (path.options.local) tr->setLocalPosition(p);
  else tr->setPosition(p);
  float ahead = path.options.lookAhead;
  if (ahead <= 0) return;
  float s1 = s, s2 = s + ahead;
  // Near the end the window slides back rather than shrinking: at s = 0.95 with 0.1 ahead it
  // covers 0.9 to 1, so the facing stays defined up to the last point.
  if (s2 > 1) {
    s2 = 1;
    s1 = 1 - ahead < 0 ? 0 : 1 - ahead;
  }
  Vec3 dir = at(s2) - at(s1);
  // Two points this close give no usable direction, so the rotation is left as it was.
  if (dir.sqrMagnitude() < 1e-12f) return;
  if (path.options.local) tr->setLocalRotation(Quat::lookRotation(dir));
  else tr->setRotation(Quat::lookRotation(dir));
}

}  // namespace

namespace {

// An object or component marked for destruction counts as gone: its tweens must not run their
// completion against a scene that is being torn down or replaced.
bool objectAlive(SlotId id) {
  GameObject* o = resolveObject(id);
  return o && !o->isDestroying();
}

}  // namespace

bool TweenTarget::alive() const {
  switch (kind) {
    // A tween tied to nothing runs until it completes or is killed.
    case Kind::None: return true;
    case Kind::Object: return objectAlive(id);
    case Kind::Component: {
      Component* c = resolveComponent(id);
      return c && !c->isBeingDestroyed();
    }
  }
  return false;
}

Transform* targetTransform(const Tween& t) {
  if (!t.subject.valid()) return nullptr;
  GameObject* o = resolveObject(t.subject);
  return o ? &o->transform() : nullptr;
}

// Both the driven object and the target must be alive. When they are the same object the second
// lookup is skipped.
bool tweenTargetsAlive(const Tween& t) {
  if (t.subject.valid()) {
    if (!objectAlive(t.subject)) return false;
    if (t.target.matches(TweenTarget::Kind::Object, t.subject)) return true;
  }
  return t.target.alive();
}

float easeProgress(const Tween& t, float fraction) {
  if (!t.useCurve) return evaluateEase(t.ease, fraction);
  // Maps the fraction onto the curve's own times: keys from 1 to 3 and fraction 0.25 evaluate at
  // 1.5. The result isn't clamped, so a curve may overshoot.
  float t0 = t.curve.startTime(), t1 = t.curve.endTime();
  return t.curve.evaluate(t0 + fraction * (t1 - t0));
}

// Fixes start, end and change from the property's current value when advance starts the tween.
// Later steps work from these, so outside changes to a driven property are overwritten rather than
// added to.
void captureStart(Tween& t) {
  if (t.kind == TweenKind::Call || t.kind == TweenKind::Sequence) return;
  Transform* tr = targetTransform(t);
  if (!tr && t.kind != TweenKind::Value) return;
  Vec4 cur = readCurrent(t, tr);
  switch (t.kind) {
    case TweenKind::JoltPosition:
    case TweenKind::JoltScale:
      // A jolt ends where it began; given is the size of the swing, not a destination.
      t.start = t.end = cur;
      t.change = t.given;
      return;
    case TweenKind::Path:
      t.start = cur;
      // A relative path shifts its waypoints by the starting position; otherwise they are
      // absolute.
      t.path.build(cur.xyz(), t.relative ? cur.xyz() : Vec3{});
      t.end = toVec4(t.path.lastPoint(), 0);
      t.change = t.end - t.start;
      return;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
      // No change is computed for rotations, since applyValue slerps from start to end directly.
      Vec4 g = t.relative ? fromQuat(toQuat(cur) * toQuat(t.given)) : t.given;
      t.start = t.from ? g : cur;
      t.end = t.from ? cur : g;
      return;
    }
    default: break;
  }
  Vec4 g = t.relative ? cur + t.given : t.given;
  // Axes outside the mask get their current value as goal, so their change is 0.
  if (isPosition(t.kind))
    for (int i = 0; i < 3; ++i)
      if (!(t.axes & (1u << i))) g[i] = cur[i];
  // With from, the given value becomes the start and the current one the end. Relative has been
  // resolved by now, so the two combine.
  t.start = t.from ? g : cur;
  t.end = t.from ? cur : g;
  t.change = t.end - t.start;
  // Each axis turns the short way; a relative turn is taken as given, so it can spin past 180.
  if (isEuler(t.kind) && !t.relative)
    for (int i = 0; i < 3; ++i) t.change[i] = deltaAngle(t.start[i], t.end[i]);
}

// Writes the value for one loop and eased progress. Rotations, jolts and paths work out their own
// result from the captured data and ignore v.
void applyValue(Tween& t, int loop, float eased) {
  if (t.kind == TweenKind::Call || t.kind == TweenKind::Sequence) return;
  Transform* tr = targetTransform(t);
  if (!tr && t.kind != TweenKind::Value) return;
  bool incremental = t.loopMode == LoopMode::Incremental && loop > 0;
  Vec4 v;
  // With start 0, change 5, loop 2 and eased 0.5 this gives 12.5, so each loop carries on from the
  // one before.
  if (incremental) v = t.start + t.change * (static_cast<float>(loop) + eased);
  else if (eased == 1.0f) v = t.end;  // exact end pose, whichever way the change was wrapped
  else if (eased == 0.0f) v = t.start;
  else v = t.start + t.change * eased;

  switch (t.kind) {
    case TweenKind::Position:
    case TweenKind::LocalPosition: {
      bool world = t.kind == TweenKind::Position;
      Vec3 p = v.xyz();
      if (t.axes != 0b111) {
        // Read again on each step, so motion on the other axes by other tweens or game code is
        // kept.
        Vec3 cur = world ? tr->position() : tr->localPosition();
        for (int i = 0; i < 3; ++i)
          if (!(t.axes & (1u << i))) p[i] = cur[i];
      }
      if (world) tr->setPosition(p);
      else tr->setLocalPosition(p);
      break;
    }
    case TweenKind::Scale: tr->setLocalScale(v.xyz()); break;
    case TweenKind::Euler: tr->setRotation(Quat::euler(v.xyz())); break;
    case TweenKind::LocalEuler: tr->setLocalRotation(Quat::euler(v.xyz())); break;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
      Quat q = eased == 1.0f ? toQuat(t.end)
               : eased == 0.0f ? toQuat(t.start)
                               : Quat::slerpUnclamped(toQuat(t.start), toQuat(t.end), eased);
      if (t.kind == TweenKind::Rotation) tr->setRotation(q);
      else tr->setLocalRotation(q);
      break;
    }
    case TweenKind::JoltPosition:
    case TweenKind::JoltScale: {
      // Offsets the captured start rather than the current value, so steps don't pile up, and a
      // shape of 0 at the end restores the start exactly.
      Vec3 p = t.start.xyz() + t.given.xyz() * joltShape(eased, t.oscillations, t.rebound);
      if (t.kind == TweenKind::JoltPosition) tr->setLocalPosition(p);
      else tr->setLocalScale(p);
      break;
    }
    case TweenKind::Path: writePath(t, tr, loop, eased); break;
    // Runs the caller's setter; if it throws a std::exception, the manager's step logs it and
    // kills the tween.
    case TweenKind::Value: t.set(v); break;
    case TweenKind::Call:
    case TweenKind::Sequence: break;
  }
}

}  // namespace eng::detail
