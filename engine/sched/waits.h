#pragma once
// What a routine or task can co_await. Waits that resume in Update do so after every
// component's update(), and never in the frame of the call: a wait of t seconds resumes on the
// first frame whose time accumulated since the frame of the call has reached t (t = 0: the next
// frame). Game time stands still at time scale 0; real time does not.
#include "engine/sched/sequence_promise.h"
#include "engine/sched/wait.h"

#include <functional>
#include <utility>

namespace eng {

namespace detail {
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(SequenceFrame frame) const { suspendOn(frame, wait); }
  void await_resume() const noexcept {}
};

// Holds the predicate inside the coroutine frame for as long as the wait lasts.
struct PredicateAwaiter {
  std::function<bool()> pred;
  WaitKind kind;
  bool await_ready() const noexcept { return !pred; }
  void await_suspend(SequenceFrame frame) const {
    Wait w;
    w.kind = kind;
    w.pred = &pred;
    suspendOn(frame, w);
  }
  void await_resume() const noexcept {}
};

inline WaitAwaiter makeWait(WaitKind kind, double amount) {
  Wait w;
  w.kind = kind;
  w.amount = amount < 0 ? 0 : amount;
  return {w};
}
}  // namespace detail

inline detail::WaitAwaiter nextFrame() { return detail::makeWait(WaitKind::Frames, 1); }
// n frames later; fewer than one counts as one.
inline detail::WaitAwaiter frames(int n) { return detail::makeWait(WaitKind::Frames, n < 1 ? 1 : n); }
inline detail::WaitAwaiter seconds(double t) { return detail::makeWait(WaitKind::GameTime, t); }
inline detail::WaitAwaiter realSeconds(double t) { return detail::makeWait(WaitKind::RealTime, t); }
inline detail::WaitAwaiter delayMs(long ms) { return detail::makeWait(WaitKind::RealTime, ms / 1000.0); }
// Inside the next fixed step, after physicsUpdate. Stands still at time scale 0.
inline detail::WaitAwaiter fixedStep() { return detail::makeWait(WaitKind::FixedStep, 0); }
// At the end of this frame, after rendering (the next frame's end when called there).
inline detail::WaitAwaiter endOfFrame() { return detail::makeWait(WaitKind::EndOfFrame, 0); }
// Tested once per frame after update, from the next frame on. A predicate that throws is
// logged and ends the sequence.
inline detail::PredicateAwaiter until(std::function<bool()> pred) { return {std::move(pred), WaitKind::Until}; }
inline detail::PredicateAwaiter whileTrue(std::function<bool()> pred) {
  return {std::move(pred), WaitKind::While};
}

}  // namespace eng
