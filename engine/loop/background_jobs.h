#pragma once
// Work the frame does not wait for: each job's work runs on one worker thread, in order, and its
// done step runs on the main thread at the next frame (through the context's main-thread queue).
// Work must touch nothing the main thread uses; done is where results meet the scene.
#include "engine/loop/context.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

class BackgroundJobs final : public ContextSystem {
 public:
  explicit BackgroundJobs(Context& ctx) : ctx_(ctx) {}
  ~BackgroundJobs() override;

  void run(std::function<void()> work, std::function<void()> done);
  // Waits for every queued job and runs their done steps now (main thread only), so what
  // follows (a screenshot, a test's check) sees the finished results.
  void finishAll();
  // True while a job is queued, running, or waiting for its done step.
  bool busy() const;

 private:
  struct Job {
    std::function<void()> work, done;
  };
  void loop();

  Context& ctx_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  int unfinished_ = 0;  // queued or running, or done but its done step not yet run
  bool running_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace eng
