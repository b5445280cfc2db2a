#pragma once
// Tasks: the routine machinery for asynchronous operations that wait in milliseconds of real
// time (co_await delayMs(500)). Unlike routines they keep running while the owner's object is
// inactive, and are cancelled only when the owner is destroyed. Carrying on after the owner is
// gone could only touch dead objects, so cancelling is the safe choice.
// A Task or Routine awaited by another sequence runs as its child, under the parent's rules.
// The authoring rules of routine.h apply.
#include "engine/sched/routine.h"

namespace eng {

class Component;

class Task : public detail::OwnedFrame {
 public:
  using promise_type = detail::SequencePromise;
  using OwnedFrame::OwnedFrame;
};

// Runs the task at once up to its first wait. Works on inactive objects too.
RoutineHandle startTask(Component& owner, Task task);

}  // namespace eng
