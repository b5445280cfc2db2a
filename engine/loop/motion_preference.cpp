/*
 * Keeps one flag per context, which setReduced() creates and the readers merely look up.
 */
#include "engine/loop/motion_preference.h"

namespace eng {

bool MotionPreference::reduced() {
  Context* c = Context::current();
  auto* p = c ? c->findSystem<MotionPreference>() : nullptr;
  return p && p->reduced_;
}

void MotionPreference::setReduced(bool on) {
  if (Context* c = Context::current()) c->system<MotionPreference>().reduced_ = on;
}

int MotionPreference::thinBurst(int count) {
  if (count <= 0 || !reduced()) return count;
  // Rounds up: 1 gives 1, 4 gives 1, 10 gives 3.
  return (count + 3) / 4;
}

}  // namespace eng
