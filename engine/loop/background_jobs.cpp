/*
 * Runs jobs one at a time on a worker thread started by the first run(), then posts their done
 * steps to the main-thread queue. The flags, the counter and the queue are shared under mutex_;
 * wake_ tells loop() of new jobs, and idle_ tells finishAll() when it can drain.
 */
#include "engine/loop/background_jobs.h"

#include "engine/core/log.h"

namespace eng {

BackgroundJobs::~BackgroundJobs() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Jobs not yet started lose both steps; one already running is waited for by the join.
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void BackgroundJobs::run(std::function<void()> work, std::function<void()> done) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back({std::move(work), std::move(done)});
    ++unfinished_;
    if (!worker_.joinable()) worker_ = std::thread([this] { loop(); });
  }
  wake_.notify_one();
}

void BackgroundJobs::loop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      running_ = true;
    }
    // A job that throws still posts its done step, so unfinished_ comes back down.
    try {
      if (job.work) job.work();
    } catch (const std::exception& e) {
      log::error("Background job failed: {}", e.what());
    }
    // The done step owns what the work made; it runs once, on the main thread.
    ctx_.mainThread().post([this, done = std::move(job.done)] {
      // Called before the lock is taken, so done can itself call run().
      if (done) done();
      std::lock_guard lock(mutex_);
      --unfinished_;
    });
    {
      std::lock_guard lock(mutex_);
      // Cleared only after the post; otherwise finishAll() could drain before the last done step
      // arrived.
      running_ = false;
    }
    idle_.notify_all();
  }
}

void BackgroundJobs::finishAll() {
  {
    std::unique_lock lock(mutex_);
    // Once nothing is queued or running, every done step is in the main-thread queue.
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !running_); });
  }
  ctx_.mainThread().drain();
}

bool BackgroundJobs::busy() const {
  std::lock_guard lock(mutex_);
  return unfinished_ > 0;
}

}  // namespace eng
