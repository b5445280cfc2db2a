#pragma once
// The state of one tween or sequence, kept in the manager's pool. Game code never sees this
// type; it talks to a TweenHandle. Values of every kind are stored as Vec4 (float in x, Vec2 in
// xy, Vec3 in xyz, Color in xyzw, a quaternion in xyzw) so one stepping path serves them all.
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/ease.h"
#include "engine/core/math/vec4.h"
#include "engine/scene/slot_id.h"
#include "engine/tween/tween_path.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Transform;

enum class LoopMode : uint8_t {
  Restart,      // every loop runs start -> end
  Yoyo,         // odd loops run back end -> start
  Incremental,  // every loop starts where the previous ended
};

namespace detail {

enum class TweenKind : uint8_t {
  Call,           // no property: delayed calls and sequence callbacks
  Position,       // world position, masked axes
  LocalPosition,  // local position, masked axes
  Scale,          // local scale
  Euler,          // world Euler angles, per-axis shortest way
  LocalEuler,
  Rotation,       // world rotation, quaternion slerp
  LocalRotation,
  JoltPosition,  // local position shake around the start
  JoltScale,
  Value,          // generic getter / setter
  Path,           // world or local position along a curve
  Sequence,
};

enum class TweenState : uint8_t { Active, Complete, Dead };

// What a tween belongs to, for per-target kill and pause and for dying with it.
struct TweenTarget {
  enum class Kind : uint8_t { None, Object, Component };
  Kind kind = Kind::None;
  SlotId id;
  bool alive() const;
  bool matches(Kind k, SlotId other) const { return kind == k && id == other; }
};

struct SequenceEntry {
  uint32_t slot;
  float at;  // start time inside the sequence
};

struct Tween {
  uint32_t generation = 1;
  int32_t owner = -1;  // slot of the sequence that drives this tween, or -1
  TweenState state = TweenState::Active;
  TweenKind kind = TweenKind::Call;

  float duration = 0;
  float delay = 0;
  float position = 0;  // time since the tween began, delay included
  int loops = 1;       // -1: endless
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = Ease::Linear;
  bool useCurve = false;
  bool unscaled = false;
  bool paused = false;
  bool started = false;  // start values captured
  bool relative = false;
  bool from = false;
  bool released = false;  // back in the pool
  uint8_t axes = 0b111;  // position tweens write only these axes
  SlotId subject;        // the object whose transform a transform tween drives
  TweenTarget target;    // what kill/pause by target match; the tween dies with it

  Vec4 given;   // the value the tween was created with
  Vec4 start;
  Vec4 end;
  Vec4 change;  // end - start, or the wrapped per-axis turn for Euler tweens

  int oscillations = 10;  // jolt: half-waves over the duration
  float rebound = 1;      // jolt: size of the swings past the start, 0..1

  AnimationCurve curve;
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  TweenPath path;

  std::vector<SequenceEntry> children;
  float length = 0;     // sequence: end of its last item or interval
  float lastStart = 0;  // sequence: start of the latest item, for join
  int loopIndex = 0;    // sequence: the loop its children are positioned in

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  bool isSequence() const { return kind == TweenKind::Sequence; }
  // One loop's length.
  float loopLength() const { return isSequence() ? length : duration; }
  // Delay plus every loop (endless loops count once).
  float span() const { return delay + loopLength() * static_cast<float>(loops < 1 ? 1 : loops); }
};

// Start values and per-step writes of property tweens.
Transform* targetTransform(const Tween& t);
// False once the tween's object or target has been destroyed.
bool tweenTargetsAlive(const Tween& t);
void captureStart(Tween& t);
// Writes the value for loop `loop` at eased progress `eased` (0 start, 1 end of that loop).
void applyValue(Tween& t, int loop, float eased);
float easeProgress(const Tween& t, float fraction);

}  // namespace detail
}  // namespace eng
