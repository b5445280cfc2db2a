// What deactivation and destruction of the owner do to its routines, tasks and named calls.
#include "tests/engine/sched/sched_fixture.h"

namespace sched_test {
namespace {

using eng::RoutineHandle;
using eng::Task;
using Log = std::vector<std::string>;

struct Owner : Probe {
  ENG_COMPONENT(Owner)
 public:
  Task pulse(std::string name, long ms, int count) {
    // The guard lives in the coroutine's frame, so its log line appears when the task finishes or
    // is torn down while waiting. name is taken by value because a reference could dangle across
    // the waits.
    FrameGuard g{name};
    for (int i = 1; i <= count; ++i) {
      co_await eng::delayMs(ms);
      note(name + std::to_string(i));
    }
  }
  void schedule() {
    routine = startRoutine(ticker("routine", 100, 1));
    task = eng::startTask(*this, pulse("task", 100, 3));
    callLater("once", 0.1f, [] { note("once"); });
    callRepeating("tick", 0.05f, 0.05f, [] { note("tick"); });
  }
  RoutineHandle routine;
  RoutineHandle task;
};

int count(const Log& log, const std::string& s) { return static_cast<int>(std::count(log.begin(), log.end(), s)); }

TEST_F(SchedTest, DeactivationStopsRoutinesButNotTasksOrNamedCalls) {
  auto& o = ctx->world().createObject("o").addComponent<Owner>();
  o.schedule();
  frame();
  o.gameObject().setActive(false);
  // Routines end inside setActive itself; no frame has to pass before the handle and the guard
  // show it.
  EXPECT_FALSE(o.routine.running());
  EXPECT_EQ(count(log, "routine destroyed"), 1);
  EXPECT_TRUE(o.task.running());
  EXPECT_TRUE(o.hasPendingCall("once"));
  for (int i = 0; i < 30; ++i) frame();  // half a second
  EXPECT_EQ(count(log, "once"), 1);
  // 31 frames are about 0.517 s: room for ten ticks of 0.05 s, the eleventh being due at 0.55 s.
  // The task's third pulse falls at 0.3 s.
  EXPECT_EQ(count(log, "tick"), 10);
  EXPECT_EQ(count(log, "task3"), 1);
  EXPECT_EQ(count(log, "routine2"), 0);
  EXPECT_FALSE(o.hasPendingCall("once"));
  EXPECT_TRUE(o.hasPendingCall("tick"));

  // Reactivating does not bring the routine back; a new one starts normally.
  o.gameObject().setActive(true);
  EXPECT_FALSE(o.routine.running());
  EXPECT_TRUE(o.startRoutine(o.ticker("again", 1, 1)).running());
}

TEST_F(SchedTest, StopAllRoutinesLeavesTasksRunning) {
  auto& o = ctx->world().createObject("o").addComponent<Owner>();
  o.schedule();
  o.stopAllRoutines();
  EXPECT_FALSE(o.routine.running());
  EXPECT_TRUE(o.task.running());
}

TEST_F(SchedTest, TasksRunOnInactiveObjects) {
  auto& go = ctx->world().createObject("o");
  auto& o = go.addComponent<Owner>();
  go.setActive(false);
  // A delay of 0 still suspends: the task is running after the start and finishes in the next
  // frame.
  RoutineHandle t = eng::startTask(o, o.pulse("task", 0, 1));
  EXPECT_TRUE(t.running());
  frame();
  EXPECT_EQ(log, (Log{"task1", "task destroyed"}));
}

TEST_F(SchedTest, DestroyingTheOwnerEndsEverythingWithoutFurtherCallbacks) {
  auto& go = ctx->world().createObject("o");
  auto& o = go.addComponent<Owner>();
  auto& bystander = ctx->world().createObject("b").addComponent<Owner>();
  o.schedule();
  bystander.callLater("once", 0.1f, [] { note("bystander once"); });
  frame();
  // Copied out because o goes with its object; the handles can still be asked afterwards.
  RoutineHandle routine = o.routine, task = o.task;
  ctx->world().destroy(go);
  frame();  // torn down at the end of this frame
  EXPECT_FALSE(routine.running());
  EXPECT_FALSE(task.running());
  EXPECT_EQ(count(log, "routine destroyed"), 1);
  EXPECT_EQ(count(log, "task destroyed"), 1);
  log.erase(std::remove_if(log.begin(), log.end(), [](const std::string& s) { return s.find("destroyed") != std::string::npos; }),
            log.end());
  Log before = log;
  for (int i = 0; i < 60; ++i) frame();
  // Keeps only what was logged after the destruction. The bystander's call shows that other
  // objects are still served, while the owner's once, due at the same 0.1 s, is missing.
  Log after(log.begin() + static_cast<long>(before.size()), log.end());
  EXPECT_EQ(after, Log{"bystander once"});
  EXPECT_EQ(sched().runningCount(), 0u);
  EXPECT_EQ(sched().pendingCallCount(), 0u);
}

struct Despawner : Probe {
  ENG_COMPONENT(Despawner)
 public:
  // A component destroyed on its own object: its routine ends although the object stays active.
  void onDestroy() override {
    // When only the component is destroyed, this runs at once up to its first wait, so the name is
    // logged; during world teardown it is refused.
    startRoutine(ticker("from onDestroy", 5, 1));
    callLater("late", 0, [] { note("late call"); });
  }
};

TEST_F(SchedTest, SequencesStartedWhileBeingDestroyedDieWithTheComponent) {
  auto& d = ctx->world().createObject("d").addComponent<Despawner>();
  RoutineHandle h = d.startRoutine(d.ticker("r", 5, 1));
  ctx->world().destroy(d);
  frame();
  EXPECT_FALSE(h.running());
  for (int i = 0; i < 5; ++i) frame();
  // r1 comes from the frame that ends with the destruction. Running routines are ended before
  // onDestroy and those it starts are ended after it, so the two guard lines fall on either side
  // of its note. The late call never comes.
  EXPECT_EQ(log, (Log{"r", "r1", "r destroyed", "from onDestroy", "from onDestroy destroyed"}));
  EXPECT_EQ(sched().pendingCallCount(), 0u);
}

// Tearing the world down runs onDestroy on every component; what those start is refused and
// logged, whether or not the scheduler had been made before.
TEST_F(SchedTest, SequencesStartedWhileTheWorldIsTornDownAreRefused) {
  for (bool schedulerFirst : {true, false}) {
    SCOPED_TRACE(schedulerFirst ? "scheduler made" : "no scheduler yet");
    log.clear();
    // Cleared on each pass, or the refusal logged by the first would satisfy the check in the
    // second.
    eng::log::capture().clear();
    ctx = std::make_unique<eng::Context>(eng::ContextConfig{&clock, &wall, 1});
    ctx->world().createObject("d").addComponent<Despawner>();
    if (schedulerFirst) frame();
    ctx.reset();
    // Empty because a refused routine never enters its body: neither its first note nor the
    // guard's line is written.
    EXPECT_EQ(log, Log{});
    EXPECT_TRUE(eng::log::capture().contains("while the world is torn down"));
  }
}

}  // namespace
}  // namespace sched_test
