/*
 * Exercises routines, the coroutines a component starts: when each kind of wait resumes, how
 * parents and children hand over, and how stopping, deactivation and exceptions end them. Scripted
 * components write to the shared log as their coroutines advance, and the tests step frames by
 * hand and compare the log. A routine runs inside startRoutine up to its first wait, and later
 * parts run from the frame step, so many tests check the log once before stepping and again after.
 * FrameGuard entries show when a coroutine frame is destroyed.
 */
#include "tests/engine/sched/sched_fixture.h"

#include <stdexcept>

namespace sched_test {
namespace {

using eng::Routine;
using eng::RoutineHandle;
using Log = std::vector<std::string>;

// Selects the awaitable in waitOnce and with it the unit of the amount: seconds for Seconds and
// Real, a count for Frames, milliseconds for Ms.
enum class W { Seconds, Real, Frames, Ms };

struct Waiter : Probe {
  ENG_COMPONENT(Waiter)
 public:
  W kind = W::Seconds;
  double amount = 0;
  bool startInUpdate = false;

  Routine waitOnce(W w, double a) {
    note("begin");
    switch (w) {
      case W::Seconds: co_await eng::seconds(a); break;
      case W::Real: co_await eng::realSeconds(a); break;
      case W::Frames: co_await eng::frames(static_cast<int>(a)); break;
      case W::Ms: co_await eng::delayMs(static_cast<long>(a)); break;
    }
    note("resumed");
  }
  void update() override {
    // updates counts only while the flag is set, and the post-increment lets the routine start in
    // the first update alone.
    if (startInUpdate && updates++ == 0) startRoutine(waitOnce(kind, amount));
  }
};

struct WaitCase {
  const char* name;
  W kind;
  double amount;
  double dt;
  float timeScale;
  bool fromUpdate;  // started inside frame 1's update instead of before frame 1
  int expectedFrame;  // -1: not within 120 frames
};

class WaitResolution : public SchedTest, public ::testing::WithParamInterface<WaitCase> {};

// frameNo starts at 0, so the number compared is the count of frames stepped in this test; 120
// frames without a resume give -1.
TEST_P(WaitResolution, ResumesOnExactFrame) {
  const WaitCase& c = GetParam();
  ctx->time().timeScale = c.timeScale;
  auto& w = ctx->world().createObject("w").addComponent<Waiter>();
  w.kind = c.kind;
  w.amount = c.amount;
  w.startInUpdate = c.fromUpdate;
  if (!c.fromUpdate) {
    w.startRoutine(w.waitOnce(c.kind, c.amount));
    EXPECT_EQ(log, Log{"begin"});
  }
  EXPECT_EQ(frameWhenLogged("resumed", 120, c.dt), c.expectedFrame);
}

const double k60 = 1.0 / 60;
// Half a second at 1/60 is 30 frames, at 0.02 it is 25, and at half scale 0.5 / (1/120) = 60.
// Starting from update costs one more frame, since a wait does not end in the frame that began it,
// even a wait of zero. With 0.5 s frames a 1 s game-time wait takes 3 frames because the frame's
// game time is clamped, while real time needs 2. Real and Ms ignore the time scale; Seconds at
// scale 0 resumes only if the wait is zero.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitResolution,
    ::testing::Values(WaitCase{"seconds_60fps", W::Seconds, 0.5, k60, 1, false, 30},
                      WaitCase{"seconds_from_update", W::Seconds, 0.5, k60, 1, true, 31},
                      WaitCase{"seconds_50fps", W::Seconds, 0.5, 0.02, 1, false, 25},
                      WaitCase{"seconds_zero", W::Seconds, 0, k60, 1, false, 1},
                      WaitCase{"seconds_zero_from_update", W::Seconds, 0, k60, 1, true, 2},
                      WaitCase{"seconds_zero_at_scale_zero", W::Seconds, 0, k60, 0, false, 1},
                      WaitCase{"seconds_frozen_at_scale_zero", W::Seconds, 0.5, k60, 0, false, -1},
                      WaitCase{"seconds_half_scale", W::Seconds, 0.5, k60, 0.5f, false, 60},
                      WaitCase{"seconds_clamped_frame_time", W::Seconds, 1, 0.5, 1, false, 3},
                      WaitCase{"real_at_scale_zero", W::Real, 0.5, k60, 0, false, 30},
                      WaitCase{"real_not_clamped", W::Real, 1, 0.5, 1, false, 2},
                      WaitCase{"frames", W::Frames, 3, k60, 1, false, 3},
                      WaitCase{"frames_from_update", W::Frames, 3, k60, 1, true, 4},
                      WaitCase{"ms_at_scale_zero", W::Ms, 500, k60, 0, false, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- order within the frame -----------------------------------------------------------------

struct Phases : Probe {
  ENG_COMPONENT(Phases)
 public:
  Routine steps() {
    note("start");
    co_await eng::nextFrame();
    note("next");
    co_await eng::fixedStep();
    note("fixed");
    co_await eng::endOfFrame();
    note("end");
  }
};

TEST_F(SchedTest, RunsSynchronouslyThenResumesAtItsPhaseOfTheFrame) {
  ctx->time().fixedDeltaTime = 0.02f;
  auto& p = ctx->world().createObject("p").addComponent<Phases>();
  p.logHooks = true;
  RoutineHandle h = p.startRoutine(p.steps());
  EXPECT_EQ(log, Log{"start"});
  EXPECT_TRUE(h.running());
  frame(0.01);  // no fixed step this frame
  EXPECT_EQ(log, (Log{"start", "update", "next", "postUpdate"}));
  log.clear();
  // The 0.01 left over plus 0.015 gives 0.025, enough for one 0.02 step. Both remaining waits then
  // resume in this same frame: fixed right after physicsUpdate, end after postUpdate.
  frame(0.015);
  EXPECT_EQ(log, (Log{"physicsUpdate", "fixed", "update", "postUpdate", "end"}));
  EXPECT_FALSE(h.running());
}

TEST_F(SchedTest, FixedStepWaitStandsStillAtTimeScaleZero) {
  ctx->time().fixedDeltaTime = 0.02f;
  ctx->time().timeScale = 0;
  auto& p = ctx->world().createObject("p").addComponent<Phases>();
  p.startRoutine(p.steps());
  // The first frame still logs next, as nextFrame needs no game time. At full scale these frames
  // would add up to 0.125 s, or six fixed steps.
  for (int i = 0; i < 5; ++i) frame(0.025);
  EXPECT_EQ(log, (Log{"start", "next"}));
  ctx->time().timeScale = 1;
  frame(0.025);
  EXPECT_EQ(log, (Log{"start", "next", "fixed", "end"}));
}

// ---- conditions -----------------------------------------------------------------------------

struct Counter : Probe {
  ENG_COMPONENT(Counter)
 public:
  int checks = 0;
  // The predicate reads members through this, so the component must still exist whenever it is
  // tested.
  Routine waitUntil(int n) {
    co_await eng::until([this, n] { ++checks; return updates >= n; });
    note("until " + std::to_string(updates));
  }
  Routine waitWhile(int n) {
    co_await eng::whileTrue([this, n] { return updates < n; });
    note("while " + std::to_string(updates));
  }
};

TEST_F(SchedTest, ConditionsAreTestedOncePerFrameAfterUpdate) {
  auto& c = ctx->world().createObject("c").addComponent<Counter>();
  c.startRoutine(c.waitUntil(3));
  c.startRoutine(c.waitWhile(2));
  EXPECT_EQ(c.checks, 0);  // not tested in the frame of the call
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(log, (Log{"while 2", "until 3"}));
  // The tests in frames 1, 2 and 3 see updates at 1, 2 and 3. Tested ahead of update, the values
  // would run from 0 to 3 and take a fourth check.
  EXPECT_EQ(c.checks, 3);

  // Already true: still resumes next frame, never inside the call.
  log.clear();
  c.startRoutine(c.waitUntil(0));
  EXPECT_TRUE(log.empty());
  frame();
  EXPECT_EQ(log, Log{"until 6"});
}

// ---- children and handles -------------------------------------------------------------------

struct Nester : Probe {
  ENG_COMPONENT(Nester)
 public:
  // The guard logs the end of the frame whether the body finishes or the routine is stopped; the
  // "out" note tells the two cases apart.
  Routine child(std::string name, int n) {
    FrameGuard g{name};
    note(name + " in");
    co_await eng::frames(n);
    note(name + " out");
  }
  Routine parent() {
    FrameGuard g{"parent"};
    note("parent in");
    co_await child("child", 2);
    note("parent mid");
    co_await child("second", 1);
    note("parent out");
  }
  Routine waitFor(RoutineHandle h) {
    co_await h;
    note("waited");
  }
};

TEST_F(SchedTest, AwaitedChildRunsInlineAndHandsBackToItsParent) {
  auto& n = ctx->world().createObject("n").addComponent<Nester>();
  RoutineHandle h = n.startRoutine(n.parent());
  EXPECT_EQ(log, (Log{"parent in", "child in"}));
  frame();
  frame();
  // When child ends after its 2 frames, the parent goes on in the same frame and gets as far as
  // starting second. No frame is lost in the handover, so the whole run takes 2 + 1 = 3.
  EXPECT_EQ(log, (Log{"parent in", "child in", "child out", "child destroyed", "parent mid", "second in"}));
  frame();
  EXPECT_EQ(log.back(), "parent destroyed");
  EXPECT_EQ(log[log.size() - 2], "parent out");
  EXPECT_FALSE(h.running());
}

TEST_F(SchedTest, StoppingTheParentDestroysTheWaitingChild) {
  auto& n = ctx->world().createObject("n").addComponent<Nester>();
  RoutineHandle h = n.startRoutine(n.parent());
  n.startRoutine(n.waitFor(h));
  frame();
  n.stopRoutine(h);
  // The stop takes effect inside the call and tears down the child's frame before the parent's.
  EXPECT_EQ(log, (Log{"parent in", "child in", "child destroyed", "parent destroyed"}));
  EXPECT_FALSE(h.running());
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(log.back(), "waited");  // a handle wait ends when the awaited routine is stopped
  EXPECT_EQ(std::count(log.begin(), log.end(), "child out"), 0);
  EXPECT_EQ(sched().runningCount(), 0u);
}

// ---- starting and stopping during a pass ----------------------------------------------------

struct Juggler : Probe {
  ENG_COMPONENT(Juggler)
 public:
  RoutineHandle victim;
  // Reads victim only after its first wait, which lets the test assign the handle after starting
  // this routine.
  Routine killer() {
    co_await eng::nextFrame();
    note("killer");
    stopRoutine(victim);
    startRoutine(ticker("late", 1, 1));
  }
};

TEST_F(SchedTest, RoutinesStartedOrStoppedDuringResumptionAreHandledInOrder) {
  auto& j = ctx->world().createObject("j").addComponent<Juggler>();
  j.startRoutine(j.ticker("first", 3, 1));
  j.startRoutine(j.killer());
  j.victim = j.startRoutine(j.ticker("victim", 3, 1));
  log.clear();
  frame();
  // Creation order; the victim is skipped once stopped; the new one waits for its own wait.
  EXPECT_EQ(log, (Log{"first1", "killer", "victim destroyed", "late"}));
  log.clear();
  frame();
  EXPECT_EQ(log, (Log{"first2", "late1", "late destroyed"}));
}

// ---- ownership ------------------------------------------------------------------------------

TEST_F(SchedTest, StopRoutineAndStopAllEndOnlyTheOwnersRoutines) {
  Probe& a = probe("a");
  Probe& b = probe("b");
  RoutineHandle a1 = a.startRoutine(a.ticker("a1", 10, 1));
  RoutineHandle a2 = a.startRoutine(a.ticker("a2", 10, 1));
  RoutineHandle b1 = b.startRoutine(b.ticker("b1", 10, 1));
  a.stopRoutine(b1);  // not a's routine
  EXPECT_TRUE(b1.running());
  a.stopRoutine(a1);
  EXPECT_FALSE(a1.running());
  EXPECT_TRUE(a2.running());
  a.stopAllRoutines();
  EXPECT_FALSE(a2.running());
  EXPECT_TRUE(b1.running());
  log.clear();
  frame();
  EXPECT_EQ(log, Log{"b11"});
  EXPECT_FALSE(RoutineHandle{}.running());
}

TEST_F(SchedTest, StartingOnAnInactiveObjectLogsAndRunsNothing) {
  auto& parent = ctx->world().createObject("parent");
  auto& child = ctx->world().createObject("child", &parent.transform());
  Probe& p = child.addComponent<Probe>();
  parent.setActive(false);
  // Calling ticker only creates the coroutine; its body runs from startRoutine. That is why a
  // refused start leaves even the opening note out of the log.
  RoutineHandle h = p.startRoutine(p.ticker("never", 1, 1));
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(eng::log::capture().contains("inactive"));
  parent.setActive(true);
  frame();
  EXPECT_TRUE(log.empty());

  // A disabled component on an active object may run routines.
  p.setEnabled(false);
  EXPECT_TRUE(p.startRoutine(p.ticker("disabled", 1, 1)).running());
}

struct SelfHider : Probe {
  ENG_COMPONENT(SelfHider)
 public:
  Routine hideThenWait() {
    FrameGuard g{"hider"};
    co_await eng::nextFrame();
    // Deactivates the object while its own routine is running. A coroutine frame may be destroyed
    // only while suspended, so the routine ends at the co_await below and not here.
    gameObject().setActive(false);
    note("after hide");  // runs on to the next suspension
    co_await eng::nextFrame();
    note("never");
  }
};

TEST_F(SchedTest, DeactivatingItsOwnObjectEndsTheRoutineAtItsNextWait) {
  auto& s = ctx->world().createObject("s").addComponent<SelfHider>();
  RoutineHandle h = s.startRoutine(s.hideThenWait());
  frame();
  EXPECT_EQ(log, (Log{"after hide", "hider destroyed"}));
  EXPECT_FALSE(h.running());
  s.gameObject().setActive(true);
  frame();
  EXPECT_EQ(log.size(), 2u);
}

// ---- errors ---------------------------------------------------------------------------------

struct Thrower : Probe {
  ENG_COMPONENT(Thrower)
 public:
  Routine throwAfter(int n, std::string what) {
    FrameGuard g{"thrower"};
    // With n at 0 it throws before any suspension, so inside startRoutine; otherwise the throw
    // comes in a later frame.
    if (n > 0) co_await eng::frames(n);
    throw std::runtime_error(what);
  }
  Routine survivesChild() {
    // A failing child is logged and counts as finished: its exception is not rethrown here.
    co_await throwAfter(1, "child failed");
    note("parent goes on");
  }
  Routine badPredicate() {
    FrameGuard g{"pred"};
    // The exception comes from the predicate, not from the body, and still ends this routine and
    // destroys its guard.
    co_await eng::until([]() -> bool { throw std::runtime_error("bad predicate"); });
    note("never");
  }
};

TEST_F(SchedTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
  auto& t = ctx->world().createObject("t").addComponent<Thrower>();
  RoutineHandle sync = t.startRoutine(t.throwAfter(0, "at once"));
  EXPECT_FALSE(sync.running());
  EXPECT_TRUE(eng::log::capture().contains("at once"));
  RoutineHandle later = t.startRoutine(t.throwAfter(1, "later"));
  RoutineHandle other = t.startRoutine(t.ticker("other", 3, 1));
  t.startRoutine(t.survivesChild());
  t.startRoutine(t.badPredicate());
  frame();
  EXPECT_FALSE(later.running());
  // The entry names the component type, the object and the exception's text.
  EXPECT_TRUE(eng::log::capture().contains("Thrower.routine on 't': later"));
  EXPECT_TRUE(eng::log::capture().contains("child failed"));
  EXPECT_TRUE(eng::log::capture().contains("bad predicate"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "parent goes on"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "pred destroyed"), 1);
  EXPECT_TRUE(other.running());
  frame();
  frame();
  // other has three ticks of one frame each, and these two frames bring the last two, so it ran to
  // its normal end beside the failures.
  EXPECT_EQ(log.back(), "other destroyed");
  EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
}

}  // namespace
}  // namespace sched_test
