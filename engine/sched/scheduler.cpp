/*
 * Drives coroutine sequences and named calls for components from handlers hooked into the frame
 * phases. A started sequence takes a slot in entries_ and a place in order_, then runs at once
 * until suspend() records what it waits for. Later passes walk order_ in start order and resume
 * entries whose wait is over, using counters so that a wait cannot end in the pass that began it.
 * Endings go through release(), but a sequence that is executing is just flagged and freed once
 * control returns. User code may grow entries_, so references into it must be fetched again
 * afterwards.
 */
#include "engine/sched/scheduler.h"

#include "engine/core/log.h"
#include "engine/sched/time_tolerance.h"

#include <climits>

namespace eng {
namespace {
// Starts at 1 because id 0 marks a free entry and an empty handle.
uint64_t gNextSequenceId = 1;  // shared by all schedulers so a handle never names another's entry
}

Scheduler::Scheduler(Context& ctx) : ctx_(ctx), worldSerial_(ctx.world().serial()) {
  entries_.reserve(64);
  order_.reserve(64);
  freeEntries_.reserve(64);
  const TimeState& t = ctx.time();
  // Before the first frame the clock is read directly, so a RealTime wait begun that early still
  // has a base to count from.
  frameReal_ = t.frameCount > 0 ? t.realtimeSinceStartup : ctx.clock().realSeconds();
  handlers_.push_back(ctx.addPhaseHandler(Phase::Input, [this] { onFrameStart(); }, phase_order::kFrameStart));
  handlers_.push_back(ctx.addPhaseHandler(Phase::FixedUpdate, [this] { onFixedStep(); }));
  handlers_.push_back(ctx.addPhaseHandler(Phase::Update, [this] { onUpdate(); }));
  handlers_.push_back(ctx.addPhaseHandler(Phase::EndOfFrame, [this] { onEndOfFrame(); }));
  ctx.world().addObserver(this);
}

Scheduler::~Scheduler() {
  // The handlers capture this, so they are unhooked before anything else goes.
  for (Context::HandlerId id : handlers_) ctx_.removePhaseHandler(id);
  // The context drops its world before its systems; only unhook from one that still exists.
  World* w = World::current();
  // Comparing serials rather than addresses tells our world from a later one placed at the same
  // address.
  if (w && w->serial() == worldSerial_) w->removeObserver(this);
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id) release(i);
}

Scheduler* Scheduler::current() {
  Context* c = Context::current();
  if (!c) return nullptr;
  // Never made while the world goes: the context has no world to hook into then.
  if (World* w = World::current(); w && w->tearingDown()) return c->findSystem<Scheduler>();
  return &c->system<Scheduler>();
}

// ---- starting and stopping ------------------------------------------------------------------

namespace {
// Repeats the check in schedulerFor() for callers that reach the scheduler directly.
bool worldTornDown(const Component& owner, const char* what) {
  World* w = World::current();
  if (!w || !w->tearingDown()) return false;
  log::error("Cannot start a {} on {} while the world is torn down", what, owner.componentType().name);
  return true;
}
}  // namespace

RoutineHandle Scheduler::startRoutine(Component& owner, Routine routine) {
  // release() takes the frame out of the Routine, so each refusal below has to destroy it by hand.
  detail::SequenceFrame f = routine.release();
  if (!f) return {};
  if (worldTornDown(owner, "routine")) {
    f.destroy();
    return {};
  }
  if (!owner.slot().valid() || !owner.gameObject().activeInHierarchy()) {
    if (owner.slot().valid())
      log::error("Cannot start a routine on {} of '{}': the object is inactive", owner.componentType().name,
                 owner.gameObject().name());
    else
      log::error("Cannot start a routine on {}: it is not attached to an object", owner.componentType().name);
    f.destroy();
    return {};
  }
  return begin(owner, f, false);
}

// Unlike a routine, a task may start on an inactive object. stopRoutines() skips tasks to match,
// so they outlast deactivation and end with their component.
RoutineHandle Scheduler::startTask(Component& owner, Task task) {
  detail::SequenceFrame f = task.release();
  if (!f) return {};
  if (worldTornDown(owner, "task")) {
    f.destroy();
    return {};
  }
  if (!owner.slot().valid()) {
    log::error("Cannot start a task on {}: it is not attached to an object", owner.componentType().name);
    f.destroy();
    return {};
  }
  return begin(owner, f, true);
}

// Reuses the most recently freed slot. If slot 3 held id 17 and now holds id 21, an old handle {3,
// 17} no longer matches.
uint32_t Scheduler::allocEntry() {
  if (!freeEntries_.empty()) {
    uint32_t i = freeEntries_.back();
    freeEntries_.pop_back();
    return i;
  }
  entries_.emplace_back();
  return static_cast<uint32_t>(entries_.size() - 1);
}

RoutineHandle Scheduler::begin(Component& owner, detail::SequenceFrame frame, bool task) {
  uint32_t i = allocEntry();
  Entry& e = entries_[i];
  e = Entry{};
  e.id = gNextSequenceId++;
  e.owner = owner.slot();
  e.root = e.leaf = frame;
  e.task = task;
  frame.promise().scheduler = this;
  frame.promise().entry = i;
  order_.push_back({i, e.id});
  ++live_;
  // Copied before resuming, since the body may start sequences and reallocate entries_, leaving e
  // dangling. A body that never waits is already released on return, so its handle reports not
  // running.
  RoutineHandle h{i, e.id};
  resumeEntry(i);  // the body runs now, up to its first wait
  return h;
}

void Scheduler::stop(RoutineHandle h) {
  // The h.id test matters: a default handle {0, 0} would otherwise match slot 0 while that slot is
  // free.
  if (h.index < entries_.size() && h.id && entries_[h.index].id == h.id) stopEntry(h.index);
}

void Scheduler::stopRoutines(const Component& owner) {
  if (live_ == 0) return;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.id && !e.task && e.owner == owner.slot()) stopEntry(i);
  }
}

void Scheduler::stopEntry(uint32_t i) {
  Entry& e = entries_[i];
  if (e.executing) {
    e.stopped = true;  // cannot destroy a running frame: it ends at its next suspension
    return;
  }
  release(i);
}

void Scheduler::release(uint32_t i) {
  Entry& e = entries_[i];
  // The leaf is the innermost frame. If the root awaits A and A awaits B, the loop destroys B,
  // then A, then the root, reading each parent link before its frame is gone.
  detail::SequenceFrame f = e.leaf ? e.leaf : e.root;
  e = Entry{};
  freeEntries_.push_back(i);
  --live_;
  ++staleOrder_;
  // Free the slot first: destructors of locals may start or stop other sequences.
  while (f) {
    detail::SequenceFrame parent = f.promise().parent;
    f.destroy();
    f = parent;
  }
}

// A stopped sequence counts as ended even while its frame is still running, so those waiting for
// it can go on.
bool Scheduler::running(RoutineHandle h) const {
  if (!h.id || h.index >= entries_.size()) return false;
  const Entry& e = entries_[h.index];
  return e.id == h.id && !e.stopped && !e.done;
}

bool Scheduler::ownedBy(RoutineHandle h, const Component& owner) const {
  return running(h) && entries_[h.index].owner == owner.slot();
}

void Scheduler::componentDeactivated(Component& c) { stopRoutines(c); }

void Scheduler::componentDestroyed(Component& c) {
  // Comes before the live_ test because named calls are not counted in live_ and may exist without
  // any sequence.
  timers_.dropOwner(c.slot());
  if (live_ == 0) return;
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id && entries_[i].owner == c.slot()) stopEntry(i);
}

// ---- resumption -----------------------------------------------------------------------------

void Scheduler::resumeEntry(uint32_t i) {
  Entry& e = entries_[i];
  if (!ctx_.world().componentAt(e.owner)) {  // owner gone without us hearing of it
    release(i);
    return;
  }
  e.executing = true;
  e.wait = Wait{};
  detail::SequenceFrame f = e.leaf;
  f.resume();  // may start sequences and so move entries_
  // Fetched anew because e may dangle. Flags set by finish() or stopEntry() during the run are
  // acted on here, now that the frame is off the stack.
  Entry& after = entries_[i];
  after.executing = false;
  if (after.done || after.stopped) release(i);
}

void Scheduler::suspend(uint32_t i, detail::SequenceFrame frame, const Wait& wait) {
  Entry& e = entries_[i];
  // Remembers the frame that suspended, perhaps a nested child, so the next resume enters there
  // and not at the root.
  e.leaf = frame;
  e.wait = wait;
  const TimeState& t = ctx_.time();
  switch (wait.kind) {
    case WaitKind::FixedStep:
      // A wait begun in step 7 is stamped 7 and resumes in step 8, as resumeKind() wants a stamp
      // below the counter.
      e.stamp = fixed_;
      break;
    case WaitKind::EndOfFrame:
      e.stamp = endOfFrame_;
      break;
    case WaitKind::Frames:
      e.stamp = frame_;
      e.target = static_cast<double>(frame_) + wait.amount;
      break;
    case WaitKind::GameTime:
      e.stamp = frame_;
      e.target = t.time + wait.amount;
      break;
    case WaitKind::RealTime:
      e.stamp = frame_;
      e.target = frameReal_ + wait.amount;
      break;
    case WaitKind::Sequence:
      // Left alone this would never end, since the sequence stays running for as long as it waits
      // for itself.
      if (wait.seqIndex == i && wait.seqId == e.id) {
        log::error("A routine cannot wait for itself to end; it resumes next frame instead");
        e.wait.kind = WaitKind::Frames;
        e.target = static_cast<double>(frame_) + 1;
      }
      e.stamp = frame_;
      break;
    default:
      e.stamp = frame_;
      break;
  }
}

void Scheduler::enterChild(uint32_t i, detail::SequenceFrame child) { entries_[i].leaf = child; }
void Scheduler::leaveChild(uint32_t i, detail::SequenceFrame parent) { entries_[i].leaf = parent; }

// Just marks the end; resumeEntry() frees the entry after resume() returns. Resetting leaf makes
// release() start from the root.
void Scheduler::finish(uint32_t i) {
  Entry& e = entries_[i];
  e.done = true;
  e.leaf = e.root;
}

void Scheduler::logFailure(uint32_t i, const char* what) {
  const Entry& e = entries_[i];
  World::logException(ctx_.world().componentAt(e.owner), e.task ? "task" : "routine", what);
}

bool Scheduler::readyInUpdate(uint32_t i) {
  Entry& e = entries_[i];
  if (e.stamp >= frame_) return false;  // never in the frame of the call
  const TimeState& t = ctx_.time();
  switch (e.wait.kind) {
    // Two frames requested in frame 10 give target 12. Zero frames still resume in frame 11,
    // because of the stamp test above.
    case WaitKind::Frames: return static_cast<double>(frame_) >= e.target;
    case WaitKind::GameTime: return reached(t.time, e.target, e.wait.amount);
    case WaitKind::RealTime: return reached(frameReal_, e.target, e.wait.amount);
    // If the awaited sequence ended earlier in this same pass, the waiter resumes now; if it was
    // visited first, it resumes next frame.
    case WaitKind::Sequence: return !running({e.wait.seqIndex, e.wait.seqId});
    case WaitKind::Until:
    case WaitKind::While: {
      // The predicate lives in the frame: keep the frame alive while it runs.
      const bool wantTrue = e.wait.kind == WaitKind::Until;
      const std::function<bool()>& pred = *e.wait.pred;
      // Makes a stop issued from inside the predicate set a flag instead of destroying the frame
      // that holds it.
      e.executing = true;
      bool value = false;
      bool failed = false;
      try {
        value = pred();
      } catch (const std::exception& ex) {
        logFailure(i, ex.what());
        failed = true;
      } catch (...) {
        logFailure(i, "unknown exception");
        failed = true;
      }
      Entry& after = entries_[i];  // the predicate may have started sequences
      after.executing = false;
      // A throwing predicate ends the whole sequence, awaiting parents included, and not just the
      // innermost frame.
      if (failed || after.stopped) {
        release(i);
        return false;
      }
      return value == wantTrue;
    }
    // FixedStep and EndOfFrame waits land here; resumeKind() handles them in their own phases.
    default: return false;
  }
}

void Scheduler::resumeUpdateWaiters(bool tasks) {
  const size_t n = order_.size();  // sequences started during the pass are not visited
  for (size_t k = 0; k < n; ++k) {
    // Copied, since resumed code may append to order_ and reallocate it. An id mismatch below
    // means the slot was freed or reused.
    OrderItem item = order_[k];
    const Entry& e = entries_[item.index];
    if (e.id != item.id || e.task != tasks || e.executing || e.stopped) continue;
    if (readyInUpdate(item.index)) resumeEntry(item.index);
  }
}

void Scheduler::resumeKind(WaitKind kind, int64_t counter) {
  const size_t n = order_.size();
  for (size_t k = 0; k < n; ++k) {
    OrderItem item = order_[k];
    const Entry& e = entries_[item.index];
    if (e.id != item.id || e.executing || e.stopped || e.wait.kind != kind || e.stamp >= counter) continue;
    resumeEntry(item.index);
  }
}

void Scheduler::compactOrder() {
  // A pass in progress holds an index and a length into order_, so shrinking waits until the
  // outermost pass is over.
  if (passDepth_ > 0 || staleOrder_ == 0) return;
  size_t out = 0;
  for (const OrderItem& item : order_)
    if (entries_[item.index].id == item.id) order_[out++] = item;
  order_.resize(out);
  staleOrder_ = 0;
}

void Scheduler::onFrameStart() {
  ++frame_;
  // Sampled once per frame, so RealTime waits checked in the same frame compare against one
  // reading.
  frameReal_ = ctx_.time().realtimeSinceStartup;
}

void Scheduler::onFixedStep() {
  ++fixed_;
  if (live_ == 0) return;
  ++passDepth_;
  resumeKind(WaitKind::FixedStep, fixed_);
  --passDepth_;
  compactOrder();
}

void Scheduler::onUpdate() {
  ++passDepth_;
  // Routines go first, then due named calls, then tasks. live_ is tested again afterwards because
  // the calls may start or stop sequences; a task started by one is visited but held back by its
  // stamp.
  if (live_) resumeUpdateWaiters(false);
  timers_.fireDue(ctx_.world(), ctx_.time().time, frame_);
  if (live_) resumeUpdateWaiters(true);
  --passDepth_;
  compactOrder();
}

void Scheduler::onEndOfFrame() {
  // Raised before resuming, so a wait begun in Update at count 4 meets 5 and resumes this frame,
  // while one begun during this pass is stamped 5 and waits for the next.
  ++endOfFrame_;
  if (live_ == 0) return;
  ++passDepth_;
  resumeKind(WaitKind::EndOfFrame, endOfFrame_);
  --passDepth_;
  compactOrder();
}

// ---- named calls ----------------------------------------------------------------------------

void Scheduler::callLater(Component& owner, std::string_view name, double delay, std::function<void()> fn) {
  // A single call passes interval 0 with repeating off; the current game time and frame go along
  // as its starting point.
  timers_.add(owner.slot(), name, ctx_.time().time, frame_, delay, 0, false, std::move(fn));
}

void Scheduler::callRepeating(Component& owner, std::string_view name, double delay, double interval,
                              std::function<void()> fn) {
  timers_.add(owner.slot(), name, ctx_.time().time, frame_, delay, interval, true, std::move(fn));
}

void Scheduler::cancelCalls(const Component& owner, std::string_view name) { timers_.cancel(owner.slot(), name); }

bool Scheduler::hasPendingCall(const Component& owner, std::string_view name) const {
  return timers_.pending(owner.slot(), name);
}

}  // namespace eng
