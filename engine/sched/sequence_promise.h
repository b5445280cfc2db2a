#pragma once
// The coroutine promise shared by Routine and Task. Frames start suspended so the scheduler can
// bind them to an entry before the body runs. A frame awaited by another one runs as its child:
// it shares the parent's entry and hands control back to the parent when it ends.
#include "engine/sched/wait.h"

#include <coroutine>
#include <cstdint>
#include <utility>

namespace eng {

class Scheduler;

namespace detail {

struct SequencePromise;
using SequenceFrame = std::coroutine_handle<SequencePromise>;

// What a sequence coroutine hands back; Routine and Task are built from it.
struct FrameRef {
  SequenceFrame frame;
};

struct SequencePromise {
  Scheduler* scheduler = nullptr;
  uint32_t entry = 0;
  SequenceFrame parent;  // set while running as a child

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(SequenceFrame self) noexcept;
    void await_resume() const noexcept {}
  };

  FrameRef get_return_object() noexcept { return {SequenceFrame::from_promise(*this)}; }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept;
};

// Parks `frame`, the innermost frame of its sequence, until `wait` is satisfied.
void suspendOn(SequenceFrame frame, const Wait& wait);

// Runs a not-yet-started frame as a child of the awaiting one.
struct ChildAwaiter {
  SequenceFrame child;
  bool await_ready() const noexcept { return !child; }
  std::coroutine_handle<> await_suspend(SequenceFrame parent) noexcept;
  void await_resume() const noexcept {}
};

// Owns a frame until it is started or awaited; destroying an unstarted one runs nothing.
class OwnedFrame {
 public:
  OwnedFrame(FrameRef r) noexcept : frame_(r.frame) {}
  OwnedFrame(OwnedFrame&& o) noexcept : frame_(std::exchange(o.frame_, {})) {}
  OwnedFrame& operator=(OwnedFrame&& o) noexcept {
    if (this != &o) {
      reset();
      frame_ = std::exchange(o.frame_, {});
    }
    return *this;
  }
  OwnedFrame(const OwnedFrame&) = delete;
  OwnedFrame& operator=(const OwnedFrame&) = delete;
  ~OwnedFrame() { reset(); }

  explicit operator bool() const { return static_cast<bool>(frame_); }
  SequenceFrame release() noexcept { return std::exchange(frame_, {}); }
  ChildAwaiter operator co_await() && noexcept { return {release()}; }

 private:
  void reset() {
    if (frame_) frame_.destroy();
    frame_ = {};
  }
  SequenceFrame frame_;
};

}  // namespace detail
}  // namespace eng
