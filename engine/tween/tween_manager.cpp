/*
 * Steps pooled tweens from a phase handler: update walks the top-level ones, advance turns a
 * position into a loop and a fraction, and the property code writes the value. Killing or
 * completing only changes the state; compact releases the slots at the end of the pass, so
 * references held during callbacks stay valid. Releasing raises the slot's generation, which is
 * what invalidates old handles. Sequence children are driven by their sequence, so the top-level
 * walks skip tweens that have an owner.
 */
#include "engine/tween/tween_manager.h"

#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>

namespace eng {

using detail::Tween;
using detail::TweenKind;
using detail::TweenState;
using detail::TweenTarget;

namespace {

std::atomic<uint64_t> gNextSerial{1};

// Contains exceptions here so that a throwing callback neither kills its tween nor cuts the pass
// short for the others.
void invoke(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    log::error("Exception in a tween {} callback: {}", what, e.what());
  } catch (...) {
    log::error("Unknown exception in a tween {} callback", what);
  }
}

// Endless tweens also give 1, so callers must deal with negative loops first.
int loopCount(const Tween& t) { return t.loops < 1 ? 1 : t.loops; }

}  // namespace

TweenManager::TweenManager(Context& context) : context_(context), serial_(gNextSerial++) {
  handler_ = context_.addPhaseHandler(Phase::Tweens, [this] {
    const TimeState& time = context_.time();
    update(time.deltaTime, time.unscaledDeltaTime);
  });
}

// The handler captures this, so it must not outlive the manager.
TweenManager::~TweenManager() { context_.removePhaseHandler(handler_); }

uint32_t TweenManager::create(TweenKind kind) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    // Each tween is allocated on its own, so references to it survive when a callback creates
    // tweens and this vector grows.
    slots_.push_back(std::make_unique<Tween>());
  }
  Tween& t = *slots_[slot];
  t.released = false;
  t.state = TweenState::Active;
  t.kind = kind;
  t.ease = kind == TweenKind::Sequence ? Ease::Linear : defaultEase();
  order_.push_back(slot);
  return slot;
}

Tween* TweenManager::find(uint32_t slot, uint32_t generation) {
  if (slot >= slots_.size()) return nullptr;
  Tween* t = slots_[slot].get();
  return (t->generation == generation && !t->released) ? t : nullptr;
}

void TweenManager::update(float dt, float unscaledDt) {
  // Tweens made by callbacks during this pass first step in the next one.
  size_t n = order_.size();
  // Indexes rather than iterators, because callbacks may append to order_ and reallocate it.
  for (size_t i = 0; i < n; ++i) {
    Tween& t = *slots_[order_[i]];
    if (t.state != TweenState::Active || t.owner >= 0 || t.paused || t.released) continue;
    if (!tweenTargetsAlive(t)) {
      kill(t);
      continue;
    }
    step(t, t.position + (t.unscaled ? unscaledDt : dt));
  }
  compact();
}

void TweenManager::step(Tween& t, float position) {
  try {
    advance(t, position, true);
  } catch (const std::exception& e) {
    // A getter or setter failed (callbacks are caught on their own): stop rather than repeat.
    log::error("Tween stopped by an exception: {}", e.what());
    kill(t);
  }
}

// Moves to an absolute position that includes the delay. With delay 1, loop length 2, 3 loops and
// position 6, run is 5, so loop is 2 and fraction 0.5. At position 7 the run reaches 6 and the
// tween finishes.
void TweenManager::advance(Tween& t, float position, bool fire) {
  t.position = position < 0 ? 0 : position;
  if (t.position < t.delay) return;
  if (!t.started) {
    t.started = true;
    detail::captureStart(t);
    if (fire) invoke(t.onStart, "start");
    // onStart may have killed or completed this tween; going on would write a value after its end.
    if (t.state != TweenState::Active) return;
  }
  float run = t.position - t.delay;
  float length = t.loopLength();
  bool finished = t.loops >= 0 && (length <= 0 || run >= length * static_cast<float>(loopCount(t)));
  int loop = 0;
  float fraction = 1;
  if (finished) {
    // Stays on the last loop with fraction 1. Dividing would give the next loop at fraction 0 and
    // snap back to the start.
    loop = loopCount(t) - 1;
  } else if (length > 0) {
    loop = static_cast<int>(std::floor(run / length));
    fraction = (run - static_cast<float>(loop) * length) / length;
  }
  if (t.isSequence()) {
    advanceSequence(t, loop, fraction * length, fire);
  } else {
    // Odd loops run backward, so a yoyo of 2 loops finishes at its start value.
    bool backward = t.loopMode == LoopMode::Yoyo && (loop & 1);
    detail::applyValue(t, loop, detail::easeProgress(t, backward ? 1 - fraction : fraction));
  }
  if (t.state != TweenState::Active) return;
  if (fire) invoke(t.onUpdate, "update");
  if (finished && t.state == TweenState::Active) {
    // Set before onComplete runs, so a complete() call made inside the callback returns early
    // instead of firing it again.
    t.state = TweenState::Complete;
    if (fire) invoke(t.onComplete, "complete");
  }
}

void TweenManager::kill(Tween& t) {
  if (t.state == TweenState::Dead) return;
  t.state = TweenState::Dead;
  for (const detail::SequenceEntry& e : t.children) kill(*slots_[e.slot]);
}

void TweenManager::complete(Tween& t) {
  if (t.state != TweenState::Active || t.owner >= 0) return;
  if (!tweenTargetsAlive(t)) {
    kill(t);
    return;
  }
  // Turns an endless tween into a finite one ending with the current loop: run 5 with length 2
  // gives floor(2.5) + 1 = 3 loops.
  if (t.loops < 0) {
    float length = t.loopLength();
    float run = std::max(0.0f, t.position - t.delay);
    t.loops = length > 0 ? static_cast<int>(std::floor(run / length)) + 1 : 1;
  }
  step(t, t.span());
}

float TweenManager::elapsedPercentage(const Tween& t) const {
  if (t.state == TweenState::Complete) return 1;
  float length = t.loopLength();
  if (length <= 0) return 0;
  float run = std::max(0.0f, t.position - t.delay);
  // Run 5 with length 2 is 0.5 of the current loop when endless; with 4 loops it is 5 / 8 of the
  // whole.
  if (t.loops < 0) return std::fmod(run, length) / length;
  return std::min(1.0f, run / (length * static_cast<float>(loopCount(t))));
}

bool TweenManager::matchesTarget(const Tween& t, TweenTarget::Kind kind, SlotId id) const {
  if (t.released || t.state != TweenState::Active) return false;
  return t.target.matches(kind, id) || (kind == TweenTarget::Kind::Object && t.subject == id);
}

void TweenManager::killTarget(TweenTarget::Kind kind, SlotId id) {
  // Walks all slots rather than order_, so matching children inside sequences are killed too.
  for (auto& t : slots_)
    if (matchesTarget(*t, kind, id)) kill(*t);
}

void TweenManager::setTargetPaused(TweenTarget::Kind kind, SlotId id, bool paused) {
  for (uint32_t slot : order_) {
    Tween& t = *slots_[slot];
    if (t.owner < 0 && matchesTarget(t, kind, id)) t.paused = paused;
  }
}

void TweenManager::pauseAll() {
  for (uint32_t slot : order_) slots_[slot]->paused = true;
}

void TweenManager::playAll() {
  for (uint32_t slot : order_) slots_[slot]->paused = false;
}

void TweenManager::killAll(bool completeThem) {
  // Completing runs callbacks that may create tweens; the fixed count leaves those alone.
  size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween& t = *slots_[order_[i]];
    if (t.owner >= 0 || t.released) continue;
    if (completeThem) complete(t);
    else kill(t);
  }
}

int TweenManager::activeCount() const {
  int n = 0;
  for (uint32_t slot : order_) {
    const Tween& t = *slots_[slot];
    if (t.owner < 0 && !t.released && t.state == TweenState::Active) ++n;
  }
  return n;
}

void TweenManager::release(uint32_t slot) {
  Tween& t = *slots_[slot];
  if (t.released) return;
  // Children go first, since resetting the tween below drops the list of them.
  for (const detail::SequenceEntry& e : t.children) release(e.slot);
  uint32_t generation = t.generation + 1;
  t = Tween{};
  t.generation = generation;
  t.released = true;
  t.state = TweenState::Dead;
  free_.push_back(slot);
}

// Closes gaps in place and keeps creation order. The released test also covers a child whose
// sequence was released earlier in this same loop.
void TweenManager::compact() {
  size_t kept = 0;
  for (size_t i = 0; i < order_.size(); ++i) {
    uint32_t slot = order_[i];
    Tween& t = *slots_[slot];
    if (t.released || t.owner >= 0) continue;  // children leave with their sequence
    if (t.state != TweenState::Active) {
      release(slot);
      continue;
    }
    order_[kept++] = slot;
  }
  order_.resize(kept);
}

}  // namespace eng
