// Once warmed up, an idle frame of a toy scene must not touch the heap.
#include "tests/support/heap_watch.h"
#include "toy_fixture.h"

namespace calmora::testing {
namespace {

class SteadyToyFrames : public ToyFixture {};

TEST_F(SteadyToyFrames, AnIdleToyFrameDoesNotAllocate) {
  start();
  for (const ToyDef& t : toyDefs()) {
    if (!t.build) continue;
    ASSERT_TRUE(open(t.id)) << t.id;
    app->step(120);  // past the toy's start-up and the meter's first drain
    calmora::testing::HeapWatch watch;
    app->step(60);
    EXPECT_EQ(watch.allocations(), 0) << t.id;
    back();
  }
}

}  // namespace
}  // namespace calmora::testing
