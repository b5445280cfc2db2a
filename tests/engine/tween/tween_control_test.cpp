// Kill, complete, pause, dead targets, overlapping tweens and callbacks.
#include "tests/engine/tween/tween_fixture.h"

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace eng;

namespace {
struct Meter : Component {
  ENG_COMPONENT(Meter)
 public:
  float value = 0;
};
}  // namespace

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletion) {
  Transform& t = object();
  int completed = 0;
  TweenHandle h = tween::moveX(t, 10, 1).ease(Ease::Linear).onComplete([&] { ++completed; });
  run(0.5);
  EXPECT_NEAR(h.elapsedPercentage(), 0.5f, 1e-6);
  h.kill();
  EXPECT_FALSE(h.isActive());
  run(1);
  EXPECT_NEAR(t.position().x, 5, 1e-4);
  EXPECT_EQ(completed, 0);
  h.kill();
  h.complete();
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
  Transform& a = object("a");
  Transform& b = object("b");
  GameObject& owner = ctx->world().createObject("meter");
  Meter& meter = owner.addComponent<Meter>();
  int completed = 0;
  auto count = [&] { ++completed; };
  TweenHandle a1 = tween::moveX(a, 10, 1).onComplete(count);
  TweenHandle a2 = tween::scale(a, 2.0f, 1).onComplete(count);
  TweenHandle onMeter = tween::to([&] { return meter.value; }, [&](float v) { meter.value = v; }, 1, 1)
                            .setTarget(meter)
                            .onComplete(count);
  TweenHandle b1 = tween::moveX(b, 10, 1).ease(Ease::Linear).onComplete(count);
  run(0.25);

  Tweens::kill(a.gameObject());  // the object and its transform are one target
  Tweens::kill(Ref<Meter>(meter));
  EXPECT_FALSE(a1.isActive());
  EXPECT_FALSE(a2.isActive());
  EXPECT_FALSE(onMeter.isActive());
  EXPECT_TRUE(b1.isActive());

  Tweens::killAll(true);  // jump to the end, with callbacks
  EXPECT_EQ(b.position().x, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::activeCount(), 0);

  TweenHandle later = tween::moveX(b, 0, 1).onComplete(count);
  Tweens::killAll();
  run(1);
  EXPECT_EQ(b.position().x, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(later.isActive());
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndCallsBack) {
  Transform& t = object();
  std::vector<float> seen;
  TweenHandle h = tween::moveX(t, 10, 1).onComplete([&] { seen.push_back(t.position().x); });
  run(0.25);
  h.complete();
  EXPECT_EQ(seen, std::vector<float>{10});
  EXPECT_FALSE(h.isActive());
  // Endless loops end with the loop they are in.
  Transform& u = object("u");
  TweenHandle endless = tween::moveX(u, 10, 1).loops(-1, LoopMode::Yoyo);
  run(1.25);  // going back in the second loop
  endless.complete();
  EXPECT_EQ(u.position().x, 0);
  EXPECT_FALSE(endless.isActive());
}

TEST_F(TweenTest, DestroyedTargetsDieSilently) {
  Transform& t = object();
  int updates = 0, completed = 0;
  TweenHandle moveIt = tween::moveX(t, 10, 1).onUpdate([&] { ++updates; }).onComplete([&] { ++completed; });
  GameObject& owner = ctx->world().createObject("meter");
  Meter& meter = owner.addComponent<Meter>();
  int writes = 0;
  TweenHandle fill = tween::to([&] { return meter.value; },
                               [&](float v) {
                                 ++writes;
                                 meter.value = v;
                               },
                               1, 1)
                         .setTarget(meter);
  run(0.25);
  ctx->world().destroy(t.gameObject());
  ctx->world().destroy(meter);
  frame();  // removal happens at the end of this frame
  int updatesAtRemoval = updates, writesAtRemoval = writes;
  EXPECT_FALSE(moveIt.isActive());
  EXPECT_FALSE(fill.isActive());
  Tweens::killAll(true);  // completing a tween whose target is gone still runs nothing
  run(2);
  EXPECT_EQ(updates, updatesAtRemoval);
  EXPECT_EQ(writes, writesAtRemoval);
  EXPECT_EQ(completed, 0);
  moveIt.kill();
  moveIt.complete();
  EXPECT_EQ(completed, 0);
}

// Destruction waits for the end of the frame; a tween that would end in that frame must not
// run its completion against the object (or component) on its way out.
TEST_F(TweenTest, ATargetMarkedForDestructionNeverCompletes) {
  Transform& board = object("board");
  GameObject& owner = ctx->world().createObject("meter");
  Meter& meter = owner.addComponent<Meter>();
  int completed = 0;
  tween::rotate(board, Vec3{0, 180, 0}, 0.25f).onComplete([&] { ++completed; });
  TweenHandle fill =
      tween::to([&] { return meter.value; }, [&](float v) { meter.value = v; }, 1, 0.25f).setTarget(meter).onComplete([&] {
        ++completed;
      });
  TweenHandle later = tween::moveX(board, 3, 5).onComplete([&] { ++completed; });
  frame();
  ctx->world().destroy(board.gameObject());
  ctx->world().destroy(meter);
  Tweens::killAll(true);  // not even when asked to jump to the end
  frame();
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(fill.isActive());
  EXPECT_FALSE(later.isActive());
}

// A lift-and-report chain on an object whose scene is taken down: what the sequence places after
// the object's moves (callbacks, its completion, an enclosing sequence's rest) never runs.
TEST_F(TweenTest, ADestroyedTargetEndsItsWholeSequence) {
  std::vector<std::string> calls;
  auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };

  Transform& tile = object("tile");
  Sequence lift = tween::sequence();
  lift.append(tween::moveY(tile, 2, 0.25f)).append(tween::moveY(tile, 0, 0.25f)).appendCallback(note("report"));
  lift.onComplete(note("lift done"));
  Transform& other = object("other");
  Sequence outer = tween::sequence();
  Sequence inner = tween::sequence();
  inner.append(tween::moveX(other, 1, 1)).appendCallback(note("inner"));
  outer.append(inner).appendCallback(note("outer")).onComplete(note("outer done"));

  run(0.375);
  ctx->world().destroy(tile.gameObject());  // on its way down
  ctx->world().destroy(other.gameObject());
  run(1);
  EXPECT_FALSE(lift.isActive());
  EXPECT_FALSE(outer.isActive());
  EXPECT_EQ(calls, std::vector<std::string>{}) << "calls ran: " << calls.size();

  // A child killed by hand still leaves its sequence running, as before.
  Transform& kept = object("kept");
  Sequence s = tween::sequence();
  TweenHandle first = tween::moveX(kept, 1, 0.25f);
  s.append(first).appendCallback(note("kept"));
  first.kill();
  run(0.5);
  EXPECT_EQ(calls, std::vector<std::string>{"kept"});
}

TEST_F(TweenTest, PauseAllLeavesLaterTweensRunning) {
  Transform& bar = object("bar");
  Transform& fresh = object("fresh");
  TweenHandle loading = tween::moveX(bar, 10, 15).ease(Ease::Linear);
  run(0.5);
  float paused = bar.position().x;
  Tweens::pauseAll();
  TweenHandle after = tween::moveX(fresh, 900, 2).ease(Ease::Linear);
  run(0.5);
  EXPECT_EQ(bar.position().x, paused);
  EXPECT_NEAR(fresh.position().x, 225, 1e-3);
  EXPECT_TRUE(loading.isActive());
  EXPECT_FALSE(loading.isPlaying());
  EXPECT_TRUE(after.isPlaying());

  Tweens::play(bar);
  run(0.5);
  EXPECT_NEAR(bar.position().x, 10.0f / 15, 1e-4);
  after.pause();
  run(0.25);
  EXPECT_NEAR(fresh.position().x, 450, 1e-3);
  EXPECT_TRUE(after.isActive());
  EXPECT_FALSE(after.isPlaying());
}

TEST_F(TweenTest, TheNewestTweenOnAPropertyWins) {
  // Both tweens run; the one created last writes last each frame.
  for (bool bigLast : {true, false}) {
    SCOPED_TRACE(bigLast ? "to 1.3 created last" : "to 1 created last");
    Transform& t = object();
    int completed = 0;
    float first = bigLast ? 1.0f : 1.3f, last = bigLast ? 1.3f : 1.0f;
    tween::scale(t, first, 0.5f).ease(Ease::Linear).onComplete([&] { ++completed; });
    tween::scale(t, last, 0.5f).ease(Ease::Linear).onComplete([&] { ++completed; });
    // The newer tween reads its start after the older one has written in the first frame.
    float start = 1 + (first - 1) * 0.25f;
    for (int i = 1; i <= 4; ++i) {
      frame();
      EXPECT_NEAR(t.localScale().x, start + (last - start) * 0.25f * i, 1e-5);
    }
    EXPECT_EQ(t.localScale().x, last);
    EXPECT_EQ(completed, 2);
  }
}

TEST_F(TweenTest, OnCompleteCanChainOnTheSameTargetAndDestroy) {
  Transform& key = object("key");
  std::vector<float> ys;
  bool back = false;
  tween::moveLocalY(key, 1, 0.25f).ease(Ease::Linear).onComplete([&] {
    EXPECT_EQ(key.localPosition().y, 1) << "the final value is applied before onComplete";
    Tweens::kill(key);  // a usual guard before chaining; the finished tween is not affected
    tween::moveLocalY(key, 0, 0.25f).ease(Ease::Linear).onComplete([&] { back = true; });
  });
  for (int i = 0; i < 5; ++i) {
    frame();
    ys.push_back(key.localPosition().y);
  }
  EXPECT_EQ(ys, (std::vector<float>{0.5f, 1, 0.5f, 0, 0}));
  EXPECT_TRUE(back);

  Transform& rocket = object("rocket");
  Ref<GameObject> ref(rocket.gameObject());
  tween::moveY(rocket, 5, 0.25f).onComplete([&] { ctx->world().destroy(rocket.gameObject()); });
  run(0.5);
  EXPECT_FALSE(ref.alive());
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndSkipOnlyThatCall) {
  log::init();
  log::capture().clear();
  Transform& t = object();
  int completed = 0;
  tween::moveX(t, 10, 0.25f).onUpdate([] { throw std::runtime_error("boom in update"); }).onComplete([&] {
    ++completed;
  });
  run(0.25);
  EXPECT_TRUE(log::capture().contains("boom in update"));
  EXPECT_EQ(t.position().x, 10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
  int calls = 0;
  tween::delayedCall(0.5f, [&] { ++calls; });
  run(0.375);
  EXPECT_EQ(calls, 0);
  run(0.125);
  EXPECT_EQ(calls, 1);
  run(1);
  EXPECT_EQ(calls, 1);
}
