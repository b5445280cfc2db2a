/*
 * Connects coroutine suspension points to the scheduler slot of their sequence. Awaiting a child
 * lends it the parent's slot and jumps into it; the child's end gives the slot back and jumps to
 * the parent, while an outermost frame reports finish.
 */
#include "engine/sched/sequence_promise.h"

#include "engine/core/log.h"
#include "engine/sched/scheduler.h"

#include <exception>
#include <string>

namespace eng::detail {

std::coroutine_handle<> SequencePromise::FinalAwaiter::await_suspend(SequenceFrame self) noexcept {
  SequencePromise& p = self.promise();
  if (SequenceFrame parent = p.parent) {
    p.scheduler->leaveChild(p.entry, parent);
    // Frees the promise and this awaiter as well, so only the local parent is used afterwards.
    self.destroy();
    return parent;  // the parent goes on from its co_await
  }
  p.scheduler->finish(p.entry);
  return std::noop_coroutine();
}

void SequencePromise::unhandled_exception() noexcept {
  // The exception stops here: after a child fails, its parent continues as if the child had ended
  // normally.
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (scheduler) scheduler->logFailure(entry, what.c_str());
  else log::error("Exception in a routine: {}", what);
}

void suspendOn(SequenceFrame frame, const Wait& wait) {
  SequencePromise& p = frame.promise();
  p.scheduler->suspend(p.entry, frame, wait);
}

std::coroutine_handle<> ChildAwaiter::await_suspend(SequenceFrame parent) noexcept {
  SequencePromise& pp = parent.promise();
  SequencePromise& cp = child.promise();
  cp.scheduler = pp.scheduler;
  cp.entry = pp.entry;
  cp.parent = parent;
  pp.scheduler->enterChild(pp.entry, child);
  return child;  // runs the child now, up to its first wait
}

}  // namespace eng::detail
