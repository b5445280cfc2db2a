// A frame in which sequences and calls only wait (or resume without starting or ending
// anything) must not touch the heap. Counts global allocations while frames run.
#include "tests/support/heap_watch.h"
#include "tests/engine/sched/sched_fixture.h"

namespace sched_test {
namespace {

struct Idle : Probe {
  ENG_COMPONENT(Idle)
 public:
  bool flag = false;
  eng::Routine waits() {
    co_await eng::seconds(100);
    co_await eng::realSeconds(100);
  }
  eng::Routine polls() {
    co_await eng::until([this] { return flag; });
  }
  eng::Routine loops() {
    while (true) {
      co_await eng::nextFrame();
      co_await eng::endOfFrame();
    }
  }
  eng::Task slow() { co_await eng::delayMs(100000); }
};

TEST_F(SchedTest, SteadyFramesDoNotAllocate) {
  ctx->time().fixedDeltaTime = 0.02f;
  Idle& a = ctx->world().createObject("a").addComponent<Idle>();
  for (int i = 0; i < 20; ++i) {
    a.startRoutine(a.waits());
    a.startRoutine(a.polls());
    a.startRoutine(a.loops());
    eng::startTask(a, a.slow());
    a.callLater("later", 100, [] {});
    a.callRepeating("often", 0, 0.01f, [] {});  // fires every frame, ends never
  }
  for (int i = 0; i < 3; ++i) frame();  // first passes may size scratch space
  calmora::testing::HeapWatch watch;
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(watch.allocations(), 0);
  EXPECT_EQ(sched().runningCount(), 80u);
  EXPECT_EQ(sched().pendingCallCount(), 40u);
}

}  // namespace
}  // namespace sched_test
