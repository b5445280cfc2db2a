/*
 * Keeps delayed calls in one flat list and fires the due ones in a sorted pass. Cancelling only
 * marks a call dead, because a pass refers to calls by index; fireDue removes the dead ones at its
 * end. Callbacks may therefore add or cancel calls while the pass runs.
 */
#include "engine/sched/timers.h"

#include "engine/core/log.h"
#include "engine/sched/time_tolerance.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace eng {

Timers::Timers() {
  calls_.reserve(64);
  due_.reserve(64);
}

void Timers::add(SlotId owner, std::string_view name, double now, int64_t frame, double delay, double interval,
                 bool repeat, std::function<void()> fn) {
  if (!fn) return;
  // Written as a negated comparison so that NaN is refused along with zero and negative intervals.
  if (repeat && !(interval > 0)) {
    log::error("callRepeating('{}') needs an interval above 0, got {}", name, interval);
    return;
  }
  Call c;
  c.owner = owner;
  c.name = std::string(name);
  c.due = now + std::max(0.0, delay);
  c.interval = interval;
  c.span = std::max(0.0, delay);
  c.frame = frame;
  c.seq = nextSeq_++;
  c.repeat = repeat;
  c.fn = std::move(fn);
  calls_.push_back(std::move(c));
}

void Timers::kill(Call& c) {
  if (!c.alive) return;
  c.alive = false;
  // Drops the captured state at once, although the entry stays until compact.
  c.fn = nullptr;
  ++dead_;
}

void Timers::cancel(SlotId owner, std::string_view name) {
  for (Call& c : calls_)
    if (c.alive && c.owner == owner && c.name == name) kill(c);
}

bool Timers::pending(SlotId owner, std::string_view name) const {
  for (const Call& c : calls_)
    if (c.alive && c.owner == owner && c.name == name) return true;
  return false;
}

void Timers::dropOwner(SlotId owner) {
  for (Call& c : calls_)
    if (c.alive && c.owner == owner) kill(c);
}

void Timers::fireDue(World& world, double now, int64_t frame) {
  // A callback that leads back here would overwrite due_ while the outer pass iterates over it.
  if (firing_) return;
  due_.clear();
  for (uint32_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (c.alive && c.frame < frame && reached(now, c.due, c.span)) due_.push_back(i);
  }
  if (!due_.empty()) {
    std::sort(due_.begin(), due_.end(), [&](uint32_t a, uint32_t b) {
      const Call& x = calls_[a];
      const Call& y = calls_[b];
      return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    firing_ = true;
    for (uint32_t i : due_) {
      Call& c = calls_[i];
      if (!c.alive) continue;  // cancelled by an earlier callback of this pass
      // Moved out so the call survives the list growing or this entry being cancelled.
      std::function<void()> fn = std::move(c.fn);
      SlotId owner = c.owner;
      if (c.repeat) {
        // Counts from the due time, not from now: due at 1.0 with interval 0.5 and fired at 1.3,
        // the next is 1.5, not 1.8.
        c.due += c.interval;
        c.span = c.interval;
        c.frame = frame;
      } else {
        kill(c);
      }
      try {
        fn();
      } catch (const std::exception& e) {
        World::logException(world.componentAt(owner), calls_[i].name.c_str(), e.what());
      } catch (...) {
        World::logException(world.componentAt(owner), calls_[i].name.c_str(), "unknown exception");
      }
      // Fetched anew since the callback may have grown calls_. A call cancelled by its own
      // callback does not get its function back.
      Call& after = calls_[i];
      if (after.alive) after.fn = std::move(fn);
    }
    firing_ = false;
  }
  if (dead_ > 0) compact();
}

void Timers::compact() {
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.alive; }), calls_.end());
  dead_ = 0;
}

}  // namespace eng
