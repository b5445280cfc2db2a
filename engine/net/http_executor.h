#pragma once
// Where HttpClient continuations run: a small worker pool in the app, inline in tests.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::net {

class IHttpExecutor {
 public:
  virtual ~IHttpExecutor() = default;
  // Thread-safe. What the task throws is logged, never propagated.
  virtual void post(std::function<void()> task) = 0;
};

// Runs each task at once on the posting thread: deterministic for tests.
class InlineExecutor final : public IHttpExecutor {
 public:
  void post(std::function<void()> task) override;
};

// A fixed number of worker threads sharing one queue.
class ThreadPoolExecutor final : public IHttpExecutor {
 public:
  explicit ThreadPoolExecutor(int threads = 2);
  ~ThreadPoolExecutor() override;  // runs what is queued, then joins
  ThreadPoolExecutor(const ThreadPoolExecutor&) = delete;
  ThreadPoolExecutor& operator=(const ThreadPoolExecutor&) = delete;
  void post(std::function<void()> task) override;

 private:
  void work();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace eng::net
