#pragma once
// Callbacks posted from any thread, run on the main thread once per frame.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
 public:
  void post(std::function<void()> fn);
  // Runs what was posted before the call; posts made while draining wait for the next drain.
  void drain();
  size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> running_;
};

}  // namespace eng
