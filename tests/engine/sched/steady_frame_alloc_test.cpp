// A frame in which sequences and calls only wait (or resume without starting or ending
// anything) must not touch the heap. Counts global allocations while frames run.
#include "tests/engine/sched/sched_fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// Replaced as a pair so sanitizers see matching calls. GCC flags free() inside a replaced
// delete as a mismatch, which it is not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Also the nothrow form (stable_sort's buffer): its memory goes to the delete above.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < 60; ++i) frame();
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_EQ(sched().runningCount(), 80u);
  EXPECT_EQ(sched().pendingCallCount(), 40u);
}

}  // namespace
}  // namespace sched_test
