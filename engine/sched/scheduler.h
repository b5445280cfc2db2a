#pragma once
// Runs the routines, tasks and named calls of one context. It owns every suspended frame and
// resumes them at fixed points of the frame, in creation order: fixed-step waiters in
// FixedUpdate; frame, time and condition waiters in Update (routines, then named calls, then
// tasks); end-of-frame waiters in EndOfFrame. Sequences started or stopped while a pass runs
// are handled safely: new ones wait for their own first wait, stopped ones are skipped.
// A steady frame, where nothing starts or ends, allocates nothing.
#include "engine/loop/context.h"
#include "engine/sched/routine.h"
#include "engine/sched/task.h"
#include "engine/sched/timers.h"
#include "engine/scene/world.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {

class Scheduler final : public ContextSystem, private WorldObserver {
 public:
  explicit Scheduler(Context& ctx);
  ~Scheduler() override;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The current context's scheduler, made on first use; null without a context.
  static Scheduler* current();

  RoutineHandle startRoutine(Component& owner, Routine routine);
  RoutineHandle startTask(Component& owner, Task task);
  void stop(RoutineHandle handle);
  // Stops the owner's routines; its tasks keep running.
  void stopRoutines(const Component& owner);
  bool running(RoutineHandle handle) const;
  bool ownedBy(RoutineHandle handle, const Component& owner) const;
  size_t runningCount() const { return live_; }

  void callLater(Component& owner, std::string_view name, double delay, std::function<void()> fn);
  void callRepeating(Component& owner, std::string_view name, double delay, double interval,
                     std::function<void()> fn);
  void cancelCalls(const Component& owner, std::string_view name);
  bool hasPendingCall(const Component& owner, std::string_view name) const;
  size_t pendingCallCount() const { return timers_.pendingCount(); }

  // Used by the coroutine promise and awaiters.
  void suspend(uint32_t entry, detail::SequenceFrame frame, const Wait& wait);
  void enterChild(uint32_t entry, detail::SequenceFrame child);
  void leaveChild(uint32_t entry, detail::SequenceFrame parent);
  void finish(uint32_t entry);
  void logFailure(uint32_t entry, const char* what);

 private:
  struct Entry {
    uint64_t id = 0;  // 0: free slot
    SlotId owner;
    detail::SequenceFrame root;
    detail::SequenceFrame leaf;  // innermost frame: the one to resume
    Wait wait;
    int64_t stamp = 0;   // frame, fixed step or end-of-frame pass of the suspension
    double target = 0;   // frame number or clock value to reach
    bool task = false;
    bool executing = false;
    bool stopped = false;
    bool done = false;
  };
  struct OrderItem {
    uint32_t index;
    uint64_t id;
  };

  void componentDeactivated(Component& c) override;
  void componentDestroyed(Component& c) override;

  RoutineHandle begin(Component& owner, detail::SequenceFrame frame, bool task);
  uint32_t allocEntry();
  void resumeEntry(uint32_t index);
  void stopEntry(uint32_t index);
  void release(uint32_t index);
  bool readyInUpdate(uint32_t index);
  void resumeUpdateWaiters(bool tasks);
  void resumeKind(WaitKind kind, int64_t counter);
  void compactOrder();
  void onFrameStart();
  void onFixedStep();
  void onUpdate();
  void onEndOfFrame();

  Context& ctx_;
  uint64_t worldSerial_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> freeEntries_;
  std::vector<OrderItem> order_;  // creation order; stale items skipped, then compacted
  std::vector<Context::HandlerId> handlers_;
  Timers timers_;
  size_t live_ = 0;
  size_t staleOrder_ = 0;
  int64_t frame_ = 0;  // frames begun since this scheduler exists
  int64_t fixed_ = 0;
  int64_t endOfFrame_ = 0;
  double frameReal_ = 0;  // real time of the current frame
  int passDepth_ = 0;
};

}  // namespace eng
