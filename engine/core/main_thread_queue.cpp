/*
 * Collects callbacks under a lock and runs them in posting order on the thread that calls drain().
 */
#include "engine/core/main_thread_queue.h"

#include "engine/core/log.h"

namespace eng {

void MainThreadQueue::post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return;
    running_.swap(queue_);
  }
  // The lock is already released here, so a callback may call post() without deadlocking.
  for (auto& fn : running_) {
    try {
      fn();
    } catch (const std::exception& e) {
      log::error("Exception in a main-thread callback: {}", e.what());
    }
  }
  running_.clear();
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace eng
