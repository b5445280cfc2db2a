// Switching a built subtree off and on again, as toys do with a part that shows and hides, must
// not touch the heap once the first pass has sized the world's buffers.
#include "tests/support/heap_watch.h"

#include "engine/loop/context.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

#include <gtest/gtest.h>

namespace {

struct Seen : eng::Component {
  ENG_COMPONENT(Seen)
 public:
  int enables = 0;
  void onEnable() override { ++enables; }
};

TEST(ActivationAlloc, ASubtreeSwitchedOnAgainAllocatesNothingAndReachesEveryChild) {
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  eng::Context ctx{eng::ContextConfig{&clock, &wall, 1}};
  auto& root = ctx.world().createObject("root");
  std::vector<Seen*> seen;
  for (int i = 0; i < 4; ++i) {
    auto& child = ctx.world().createObject("child", &root.transform());
    seen.push_back(&child.addComponent<Seen>());
    for (int k = 0; k < 3; ++k) seen.push_back(&ctx.world().createObject("leaf", &child.transform()).addComponent<Seen>());
  }
  root.setActive(false);
  root.setActive(true);  // the first pass may size the walk's stack
  calmora::testing::HeapWatch watch;
  for (int i = 0; i < 20; ++i) {
    root.setActive(false);
    root.setActive(true);
  }
  EXPECT_EQ(watch.allocations(), 0);
  for (Seen* s : seen) EXPECT_EQ(s->enables, 22) << "every object of the subtree was switched on each time";
}

}  // namespace
