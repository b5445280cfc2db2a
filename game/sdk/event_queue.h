/*
 * One mutex guards each operation from start to end, so events leave in the order their Enqueue
 * calls obtained the lock.
 */
#pragma once
// The event queue: a FIFO safe to use from any thread.
#include "game/sdk/event_item.h"

#include <deque>
#include <mutex>
#include <optional>

namespace calmora {

class ZRKEventQueue {
 public:
  ZRKEventQueue() = default;
  ZRKEventQueue(const ZRKEventQueue&) = delete;
  ZRKEventQueue& operator=(const ZRKEventQueue&) = delete;

  void Enqueue(EventItem item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  // Checks and removes under one lock, so two consumers cannot take the same event. Does not wait
  // when empty.
  std::optional<EventItem> TryDequeue() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    EventItem out = std::move(items_.front());
    items_.pop_front();
    return out;
  }
  // A snapshot; other threads may change the size right after.
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<EventItem> items_;
};

}  // namespace calmora
