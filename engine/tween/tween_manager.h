#pragma once
// Owns every tween of a context and steps them once per frame, at the tweens phase, in creation
// order (so when several drive one property the newest wins). Tween storage is pooled: a steady
// frame allocates nothing.
#include "engine/loop/context.h"
#include "engine/tween/tween.h"

#include <memory>
#include <vector>

namespace eng {

class TweenManager final : public ContextSystem {
 public:
  explicit TweenManager(Context& context);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // One pass: scaled tweens advance by dt, unscaled ones by unscaledDt. The frame loop calls
  // this with the frame's times.
  void update(float dt, float unscaledDt);

  // Tells handles of this manager from those of an earlier context.
  uint64_t serial() const { return serial_; }
  // A new tween, stepped from the next pass on.
  uint32_t create(detail::TweenKind kind);
  // The tween in `slot` if it is still that generation (it may be complete or dead).
  detail::Tween* find(uint32_t slot, uint32_t generation);
  detail::Tween& at(uint32_t slot) { return *slots_[slot]; }

  // Stops a tween and, for a sequence, its children; no callbacks run.
  void kill(detail::Tween& t);
  // Jumps to the end (the current loop's end for endless loops) and runs onComplete.
  void complete(detail::Tween& t);
  float elapsedPercentage(const detail::Tween& t) const;

  // Per target: every tween whose target or driven object matches.
  void killTarget(detail::TweenTarget::Kind kind, SlotId id);
  void setTargetPaused(detail::TweenTarget::Kind kind, SlotId id, bool paused);
  // Pauses the tweens that exist now; later ones run.
  void pauseAll();
  void playAll();
  void killAll(bool complete);
  // Tweens not yet complete or killed (sequence children not counted).
  int activeCount() const;

  // Puts the tween in `childSlot` under the sequence in `sequenceSlot`, starting `at` seconds
  // into it. False if it cannot be.
  bool addToSequence(uint32_t sequenceSlot, uint32_t childSlot, float at);

 private:
  void step(detail::Tween& t, float position);
  void advance(detail::Tween& t, float position, bool fire);
  void advanceSequence(detail::Tween& s, int loop, float localTime, bool fire);
  void placeChildren(detail::Tween& s, float time, bool forward, bool fire);
  void rewind(detail::Tween& s);
  void release(uint32_t slot);
  void compact();
  bool matchesTarget(const detail::Tween& t, detail::TweenTarget::Kind kind, SlotId id) const;

  Context& context_;
  Context::HandlerId handler_ = 0;
  uint64_t serial_;
  std::vector<std::unique_ptr<detail::Tween>> slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> order_;  // top-level tweens in creation order
};

}  // namespace eng
