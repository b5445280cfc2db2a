// Named delayed calls: cadence, cancellation by name, ordering and error isolation.
#include "tests/engine/sched/sched_fixture.h"

#include <stdexcept>

namespace sched_test {
namespace {

using Log = std::vector<std::string>;

std::vector<int> everyFrame(int from, int to) {
  std::vector<int> v;
  for (int f = from; f <= to; ++f) v.push_back(f);
  return v;
}

struct CadenceCase {
  const char* name;
  float delay;
  float interval;  // 0: callLater
  float timeScale;
  std::vector<int> expected;  // frames within the first 80
};

class Cadence : public SchedTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(Cadence, FiresOnTheExpectedFrames) {
  const CadenceCase& c = GetParam();
  ctx->time().timeScale = c.timeScale;
  Probe& p = probe();
  if (c.interval > 0) p.callRepeating("t", c.delay, c.interval, [] { note("t"); });
  else p.callLater("t", c.delay, [] { note("t"); });
  std::vector<int> fired;
  for (int f = 1; f <= 80; ++f) {
    log.clear();
    frame();
    if (!log.empty()) fired.push_back(f);
  }
  EXPECT_EQ(fired, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, Cadence,
    ::testing::Values(CadenceCase{"later", 0.5f, 0, 1, {30}},
                      CadenceCase{"later_zero_is_next_frame", 0, 0, 1, {1}},
                      CadenceCase{"later_half_scale", 0.5f, 0, 0.5f, {60}},
                      CadenceCase{"later_frozen", 0.5f, 0, 0, {}},
                      CadenceCase{"repeating", 0.5f, 0.25f, 1, {30, 45, 60, 75}},
                      CadenceCase{"repeating_from_zero", 0, 0.5f, 1, {1, 30, 60}},
                      CadenceCase{"repeating_frozen", 0.1f, 0.1f, 0, {}},
                      // Shorter than a frame: at most once per frame.
                      CadenceCase{"repeating_faster_than_frames", 0.01f, 0.001f, 1, everyFrame(1, 80)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedTest, SeveralCallsUnderOneNameAndCancelByName) {
  Probe& a = probe("a");
  Probe& b = probe("b");
  a.callLater("retry", 0.1f, [] { note("a retry 1"); });
  a.callLater("retry", 0.2f, [] { note("a retry 2"); });
  a.callLater("other", 0.2f, [] { note("a other"); });
  b.callLater("retry", 0.2f, [] { note("b retry"); });
  EXPECT_TRUE(a.hasPendingCall("retry"));
  // Six frames make 0.1 s, enough for the first "retry"; the calls at 0.2 s need twelve.
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_EQ(log, Log{"a retry 1"});
  EXPECT_TRUE(a.hasPendingCall("retry"));  // the second one is still pending
  a.cancelCalls("retry");
  EXPECT_FALSE(a.hasPendingCall("retry"));
  EXPECT_TRUE(a.hasPendingCall("other"));
  EXPECT_TRUE(b.hasPendingCall("retry"));
  // Goes well past 0.2 s, so a cancelled "retry" would have shown up. "other" comes before b's
  // call because both are due together and it was created first.
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(log, (Log{"a retry 1", "a other", "b retry"}));
  EXPECT_FALSE(a.hasPendingCall("other"));
}

TEST_F(SchedTest, DueCallsFireInDueOrderThenCreationOrder) {
  Probe& p = probe();
  p.callLater("b", 0.2f, [] { note("b 0.2"); });
  p.callLater("a", 0.1f, [] { note("a 0.1"); });
  p.callLater("c", 0.1f, [] { note("c 0.1"); });
  p.callRepeating("r", 0.05f, 10, [] { note("r 0.05"); });
  // One long step makes all four due in the same pass. r was created last but is due first; a and
  // c tie at 0.1 s, so creation order decides. The interval of 10 s keeps r from coming round
  // again.
  frame(0.25);
  EXPECT_EQ(log, (Log{"r 0.05", "a 0.1", "c 0.1", "b 0.2"}));
}

struct Rescheduler : Probe {
  ENG_COMPONENT(Rescheduler)
 public:
  int fired = 0;
  void tick() {
    note("tick");
    if (++fired == 2) cancelCalls("tick");  // cancel from inside its own callback
  }
  void again() {
    note("again");
    // Delay 0 must mean the next frame: were the new call taken up by the running pass, this would
    // reschedule itself without end.
    callLater("again", 0, [this] { again(); });
  }
};

TEST_F(SchedTest, CallbacksMayCancelOrRescheduleTheirOwnName) {
  auto& r = ctx->world().createObject("r").addComponent<Rescheduler>();
  r.callRepeating("tick", 0, 0.1f, [&r] { r.tick(); });
  r.callLater("again", 0, [&r] { r.again(); });
  r.callLater("first", 0, [&r] { r.cancelCalls("second"); });
  r.callLater("second", 0, [] { note("second"); });  // due in the same pass, cancelled before its turn
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "second"), 0);
  // A callback's exception is caught and logged, so trouble in one of them would not fail the test
  // by itself.
  EXPECT_TRUE(eng::log::capture().linesAtLeast(eng::log::Level::Error).empty());
  EXPECT_EQ(std::count(log.begin(), log.end(), "tick"), 2);
  EXPECT_FALSE(r.hasPendingCall("tick"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "again"), 40);  // once per frame, never within its own frame
}

struct UpdateCaller : Probe {
  ENG_COMPONENT(UpdateCaller)
 public:
  void update() override {
    // The text is built when the call fires, so its number tells how many updates had run by then:
    // 2 shows that the second frame's update came before the call.
    if (++updates == 1) callLater("soon", 0, [this] { note("fired after update " + std::to_string(updates)); });
  }
};

TEST_F(SchedTest, CallMadeDuringUpdateFiresNextFrame) {
  ctx->world().createObject("u").addComponent<UpdateCaller>();
  frame();
  EXPECT_TRUE(log.empty());
  frame();
  EXPECT_EQ(log, Log{"fired after update 2"});
}

TEST_F(SchedTest, ThrowingCallbackIsLoggedAndTheRestStillFire) {
  Probe& p = probe("p");
  p.callLater("boom", 0, [] { throw std::runtime_error("callback failed"); });
  p.callLater("fine", 0, [] { note("fine"); });
  // The interval is shorter than a frame, so the call is due in both frames and its second run
  // proves the throw did not drop it.
  p.callRepeating("rep", 0, 0.01f, [] {
    note("rep");
    throw std::runtime_error("repeat failed");
  });
  frame();
  frame();
  EXPECT_TRUE(eng::log::capture().contains("Probe.boom on 'p': callback failed"));
  EXPECT_TRUE(eng::log::capture().contains("repeat failed"));
  EXPECT_EQ(log, (Log{"fine", "rep", "rep"}));  // a repeating call that throws keeps its schedule
}

}  // namespace
}  // namespace sched_test
