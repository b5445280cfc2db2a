/*
 * Keeps a per-thread chain of contexts: construction makes a context current and destruction
 * restores the one before it, so contexts must be destroyed in reverse order, on the thread that
 * made them.
 */
#include "engine/scene/clone_context.h"

namespace eng {
namespace {
thread_local CloneContext* tCurrent = nullptr;
}

CloneContext::CloneContext() : previous_(tCurrent) { tCurrent = this; }
CloneContext::~CloneContext() { tCurrent = previous_; }
bool CloneContext::active() { return tCurrent != nullptr; }
CloneContext* CloneContext::current() { return tCurrent; }

SlotId CloneContext::remapObject(SlotId id) const {
  if (!remapping_) return id;
  auto it = objects_.find(key(id));
  // An id with no mapping comes back unchanged, so references to objects outside the copied
  // hierarchy keep their target.
  return it == objects_.end() ? id : it->second;
}

SlotId CloneContext::remapComponent(SlotId id) const {
  if (!remapping_) return id;
  auto it = components_.find(key(id));
  return it == components_.end() ? id : it->second;
}

}  // namespace eng
