// The routine and named-call methods of Component, forwarded to the context's scheduler.
#include "engine/core/log.h"
#include "engine/sched/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
// Gate for the calls that start work: a refusal is logged here and comes back as null, so callers
// just test the pointer. Stopping and cancelling ask Scheduler::current() directly, which keeps
// them quiet when there is no context.
Scheduler* schedulerFor(const char* what) {
  // A world being torn down runs every onDestroy; what they start would outlive its owner.
  if (World* w = World::current(); w && w->tearingDown()) {
    log::error("{} refused while the world is torn down", what);
    return nullptr;
  }
  Scheduler* s = Scheduler::current();
  if (!s) log::error("{} needs an engine context", what);
  return s;
}

// Named calls are filed under the owner's slot, so an unattached component has no key for them.
// Routines and tasks skip this helper because the scheduler tests the slot itself.
bool attached(const Component& c, const char* what) {
  if (c.slot().valid()) return true;
  log::error("{} on {}: the component is not attached to an object", what, c.componentType().name);
  return false;
}
}  // namespace

// Uses findSystem rather than Scheduler::current(), so merely asking does not bring a scheduler
// into being.
bool RoutineHandle::running() const {
  if (!id) return false;
  Context* c = Context::current();
  Scheduler* s = c ? c->findSystem<Scheduler>() : nullptr;
  return s && s->running(*this);
}

// A refusal yields the empty handle, id 0, for which running() is false.
RoutineHandle Component::startRoutine(Routine routine) {
  Scheduler* s = schedulerFor("startRoutine");
  return s ? s->startRoutine(*this, std::move(routine)) : RoutineHandle{};
}

// A finished, stale or empty handle fails running() and returns silently; the warning is kept for
// a live sequence owned by another component.
void Component::stopRoutine(RoutineHandle handle) {
  Scheduler* s = Scheduler::current();
  if (!s || !s->running(handle)) return;
  if (!s->ownedBy(handle, *this)) {
    log::warn("stopRoutine on {}: that routine belongs to another component", componentType().name);
    return;
  }
  s->stop(handle);
}

void Component::stopAllRoutines() {
  if (Scheduler* s = Scheduler::current()) s->stopRoutines(*this);
}

void Component::callLater(std::string_view name, float delay, std::function<void()> fn) {
  Scheduler* s = schedulerFor("callLater");
  if (s && attached(*this, "callLater")) s->callLater(*this, name, delay, std::move(fn));
}

void Component::callRepeating(std::string_view name, float delay, float interval, std::function<void()> fn) {
  Scheduler* s = schedulerFor("callRepeating");
  if (s && attached(*this, "callRepeating")) s->callRepeating(*this, name, delay, interval, std::move(fn));
}

void Component::cancelCalls(std::string_view name) {
  if (Scheduler* s = Scheduler::current()) s->cancelCalls(*this, name);
}

bool Component::hasPendingCall(std::string_view name) const {
  Context* c = Context::current();
  Scheduler* s = c ? c->findSystem<Scheduler>() : nullptr;
  return s && s->hasPendingCall(*this, name);
}

RoutineHandle startTask(Component& owner, Task task) {
  Scheduler* s = schedulerFor("startTask");
  return s ? s->startTask(owner, std::move(task)) : RoutineHandle{};
}

}  // namespace eng
