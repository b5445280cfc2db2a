#pragma once
// Runs `fn` one frame later, as a routine of whoever starts it.
#include "engine/sched/routine.h"
#include "engine/sched/waits.h"

#include <functional>

namespace calmora {

inline eng::Routine afterOneFrame(std::function<void()> fn) {
  co_await eng::nextFrame();
  fn();
}

}  // namespace calmora
