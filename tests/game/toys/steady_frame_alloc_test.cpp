// Once warmed up, an idle frame of a toy scene must not touch the heap.
#include "toy_fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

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

namespace calmora::testing {
namespace {

class SteadyToyFrames : public ToyFixture {};

TEST_F(SteadyToyFrames, AnIdleToyFrameDoesNotAllocate) {
  start();
  for (const ToyDef& t : toyDefs()) {
    if (!t.build) continue;
    ASSERT_TRUE(open(t.id)) << t.id;
    app->step(120);  // past the toy's start-up and the meter's first drain
    gAllocations = 0;
    gCounting = true;
    app->step(60);
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0) << t.id;
    back();
  }
}

}  // namespace
}  // namespace calmora::testing
