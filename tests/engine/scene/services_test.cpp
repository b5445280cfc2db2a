/*
 * Checks how a service is found by type alone, through the current context. Components offer
 * themselves on creation and withdraw on destruction, and the newest wins; a context system is
 * made when first asked for. With contexts nested the inner one answers, and with none left the
 * lookup gives null.
 */
#include "engine/loop/services.h"
#include "engine/time/clock.h"

#include <gtest/gtest.h>

namespace {

struct Mixer : eng::Component {
  ENG_COMPONENT(Mixer)
 public:
  void onCreate() override { eng::provideService(*this); }
  void onDestroy() override { eng::withdrawService(*this); }
};

struct Tally final : eng::ContextSystem {
  explicit Tally(eng::Context&) {}
  int count = 0;
};

struct Clocks {
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  // Hands out pointers to the members, so a Clocks must outlive the contexts built from it; the
  // tests declare it first.
  eng::ContextConfig config() { return {&clock, &wall, 1}; }
};

TEST(Services, AProvidedComponentIsFoundUntilItIsDestroyedAndANewerOneWins) {
  Clocks clocks;
  eng::Context ctx(clocks.config());
  EXPECT_EQ(eng::service<Mixer>(), nullptr);
  auto& first = ctx.world().createObject("A").addComponent<Mixer>();
  EXPECT_EQ(eng::service<Mixer>(), &first);
  auto& second = ctx.world().createObject("B").addComponent<Mixer>();
  EXPECT_EQ(eng::service<Mixer>(), &second);
  // The older one going does not take the newer one with it.
  ctx.world().destroy(first.gameObject());
  ctx.step();
  EXPECT_EQ(eng::service<Mixer>(), &second);
  ctx.world().destroy(second.gameObject());
  ctx.step();
  EXPECT_EQ(eng::service<Mixer>(), nullptr);
}

TEST(Services, EachContextHasItsOwnAndNoneOutlivesIt) {
  Clocks clocks;
  {
    eng::Context outer(clocks.config());
    auto& mine = outer.world().createObject("A").addComponent<Mixer>();
    eng::service<Tally>()->count = 3;
    {
      eng::Context inner(clocks.config());
      EXPECT_EQ(eng::service<Mixer>(), nullptr);
      // A fresh tally made for the inner context; the outer one keeps its 3 and answers again once
      // inner is gone.
      EXPECT_EQ(eng::service<Tally>()->count, 0);
    }
    EXPECT_EQ(eng::service<Mixer>(), &mine);
    EXPECT_EQ(eng::service<Tally>()->count, 3);
  }
  EXPECT_EQ(eng::service<Mixer>(), nullptr);
  EXPECT_EQ(eng::service<Tally>(), nullptr);
}

}  // namespace
