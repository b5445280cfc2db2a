#pragma once
// A copyable handle to a tween. It stays safe to use after the tween has finished or been
// killed: it then reports inactive and every call is a no-op. Options return the handle so
// they chain: tween::move(t, p, 1).delay(0.5f).ease(Ease::Linear).onComplete(fn).
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/ease.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"

#include <cstdint>
#include <functional>

namespace eng {

class Component;
class GameObject;
class Transform;
class TweenManager;

class TweenHandle {
 public:
  TweenHandle() = default;

  // Not yet complete or killed.
  bool isActive() const;
  // Active and not paused.
  bool isPlaying() const;
  void kill();
  void pause();
  void play();
  // Jumps to the end value and runs onComplete (endless loops end with the current loop).
  void complete();
  // Share of the whole run (all loops) done, 0..1; of the current loop when endless.
  float elapsedPercentage() const;

  TweenHandle& delay(float seconds);
  TweenHandle& ease(Ease ease);
  // The curve's own time range is stretched over the duration.
  TweenHandle& curve(const AnimationCurve& curve);
  // count -1 loops forever.
  TweenHandle& loops(int count, LoopMode mode = LoopMode::Restart);
  // Runs on unscaled time, so it moves while the time scale is 0.
  TweenHandle& unscaled(bool value = true);
  // The end value is an offset from the start value.
  TweenHandle& relative(bool value = true);
  // Runs from the given value to the current one instead.
  TweenHandle& from(bool value = true);
  TweenHandle& onStart(std::function<void()> fn);
  TweenHandle& onUpdate(std::function<void()> fn);
  TweenHandle& onComplete(std::function<void()> fn);
  // What Tweens::kill / pause / play match; the tween dies silently with its target.
  TweenHandle& setTarget(const GameObject& object);
  TweenHandle& setTarget(const Transform& transform);
  TweenHandle& setTarget(const Component& component);
  template <typename T>
  TweenHandle& setTarget(const Ref<T>& ref) {
    if (T* p = ref.get()) return setTarget(*p);
    return setDeadTarget();
  }

  friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
    return a.slot_ == b.slot_ && a.generation_ == b.generation_ && a.serial_ == b.serial_;
  }

 protected:
  TweenHandle(TweenManager& manager, uint32_t slot);
  TweenManager* manager() const;
  // The tween while it can still be changed (active and unstarted options are allowed on it).
  detail::Tween* live() const;
  TweenHandle& setDeadTarget();

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  uint64_t serial_ = 0;

  friend class Sequence;
  friend TweenHandle makeTweenHandle(TweenManager& manager, uint32_t slot);
};

TweenHandle makeTweenHandle(TweenManager& manager, uint32_t slot);

}  // namespace eng
