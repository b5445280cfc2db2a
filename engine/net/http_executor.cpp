/*
 * Runs posted tasks either at once on the posting thread or on a pool whose workers take them from
 * one locked queue. Both ways go through runGuarded(), since an exception leaving a worker's
 * thread function would end the process.
 */
#include "engine/net/http_executor.h"

#include "engine/core/log.h"

#include <algorithm>

namespace eng::net {
namespace {

void runGuarded(const std::function<void()>& task) {
  try {
    task();
  } catch (const std::exception& e) {
    log::error("HTTP continuation threw: {}", e.what());
  } catch (...) {
    log::error("HTTP continuation threw");
  }
}

}  // namespace

void InlineExecutor::post(std::function<void()> task) {
  if (task) runGuarded(task);
}

ThreadPoolExecutor::ThreadPoolExecutor(int threads) {
  // Keeps the pool between 1 and 8 threads: 0 gives 1, so queued tasks have a worker, and 20 gives
  // 8.
  int n = std::clamp(threads, 1, 8);
  threads_.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
}

ThreadPoolExecutor::~ThreadPoolExecutor() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that a worker between its check and its wait cannot miss the wakeup.
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void ThreadPoolExecutor::post(std::function<void()> task) {
  if (!task) return;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void ThreadPoolExecutor::work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping and drained
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    runGuarded(task);
  }
}

}  // namespace eng::net
