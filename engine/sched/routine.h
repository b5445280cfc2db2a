#pragma once
// Routines: timed sequences owned by a component, written as C++20 coroutines.
//
//   Routine Door::openSlowly(float speed) {        // member or free function, params by value
//     co_await seconds(0.5f);
//     while (angle_ < 90) { angle_ += speed * Time::deltaTime(); co_await nextFrame(); }
//     co_await blink();                            // runs another routine as a child
//     if (!lamp_) co_return;                       // Refs may have died during any wait
//   }
//   handle_ = startRoutine(openSlowly(40));
//
// startRoutine runs the body at once up to its first wait. The routine is stopped (its frame
// destroyed, never resumed again) by stopRoutine, stopAllRoutines, or when the owner's object
// leaves the active hierarchy or is destroyed; it cannot be started on an inactive object.
// A routine that stops itself runs on until its next co_await.
// An exception is logged and ends only the frame that threw: an awaiting parent carries on.
//
// Authoring rules:
//  - Write coroutines as member or free functions. Never as lambdas with captures: the
//    captures live in the lambda object, which is gone by the first resume.
//  - Take parameters by value. References would dangle once the caller returns.
//  - Re-check Refs and pointers after each co_await: objects may be destroyed meanwhile.
//  - Do not co_await in destructors.
#include "engine/sched/sequence_promise.h"
#include "engine/sched/waits.h"

#include <cstdint>

namespace eng {

class Routine : public detail::OwnedFrame {
 public:
  using promise_type = detail::SequencePromise;
  using OwnedFrame::OwnedFrame;
};

// Names a started routine or task. Copyable; a default one names nothing.
struct RoutineHandle {
  uint32_t index = 0;
  uint64_t id = 0;  // 0: none; never reused within a process

  bool running() const;
  explicit operator bool() const { return id != 0; }  // names a sequence, running or not
  friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

// co_await handle: resumes (after update) once that routine or task has ended.
struct HandleAwaiter {
  RoutineHandle handle;
  bool await_ready() const { return !handle.running(); }
  void await_suspend(detail::SequenceFrame frame) const {
    Wait w;
    w.kind = WaitKind::Sequence;
    w.seqIndex = handle.index;
    w.seqId = handle.id;
    detail::suspendOn(frame, w);
  }
  void await_resume() const noexcept {}
};
inline HandleAwaiter operator co_await(RoutineHandle h) noexcept { return {h}; }

}  // namespace eng
