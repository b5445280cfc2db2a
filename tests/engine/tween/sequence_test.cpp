// Sequences: placement, timing, loops and kill.
#include "tests/engine/tween/tween_fixture.h"

#include <string>
#include <vector>

using namespace eng;

// The timeline in seconds: a runs 0 to 1 with b joined at 0 to 0.5, the interval fills 1 to 1.5,
// the callback sits at 1.5 and c runs 1.5 to 2.5, which gives the length of 2.5.
TEST_F(TweenTest, SequencePlacesJoinIntervalAndCallbacksOnOneTimeline) {
  Transform& a = object("a");
  Transform& b = object("b");
  Transform& c = object("c");
  std::vector<std::string> events;
  double now = 0;
  // Reads now by reference when the event happens. Steps of 1/8 s add up without rounding, so the
  // text can be compared exactly.
  auto at = [&](const char* what) { return [&, what] { events.push_back(what + std::string("@") + std::to_string(now)); }; };
  Sequence s = tween::sequence();
  s.append(tween::moveX(a, 10, 1).ease(Ease::Linear))
      .join(tween::moveY(b, 4, 0.5f).ease(Ease::Linear))
      .appendInterval(0.5f)
      .appendCallback(at("callback"))
      .append(tween::moveZ(c, 2, 1).ease(Ease::Linear).onComplete(at("c")));
  s.onComplete(at("sequence"));
  EXPECT_FLOAT_EQ(s.length(), 2.5f);

  // Used in place of run() because now has to move before the frame whose callbacks read it.
  auto advance = [&](double seconds) {
    for (long i = std::lround(seconds / kDt); i > 0; --i) {
      now += kDt;
      frame();
    }
  };
  advance(0.5);
  EXPECT_NEAR(a.position().x, 5, 1e-4);
  EXPECT_EQ(b.position().y, 4) << "joined: ran alongside the first item";
  advance(0.5);
  EXPECT_EQ(a.position().x, 10);
  advance(0.5);
  EXPECT_EQ(c.position().z, 0) << "the interval holds the next item back";
  advance(0.5);
  EXPECT_NEAR(c.position().z, 1, 1e-4);
  advance(0.5);
  EXPECT_EQ(c.position().z, 2);
  // At 2.5 s the child's completion comes before the sequence's.
  EXPECT_EQ(events, (std::vector<std::string>{"callback@" + std::to_string(1.5), "c@" + std::to_string(2.5),
                                               "sequence@" + std::to_string(2.5)}));
  EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, SequenceLoopsReplayItsChildren) {
  Transform& t = object();
  int callbacks = 0;
  Sequence s = tween::sequence();
  s.append(tween::moveX(t, 10, 0.5f).ease(Ease::Linear)).appendCallback([&] { ++callbacks; });
  s.insert(0.5f, tween::moveX(t, 20, 0.5f).ease(Ease::Linear));  // starts where the first ended
  s.loops(2, LoopMode::Yoyo);
  run(0.75);
  EXPECT_NEAR(t.position().x, 15, 1e-4);
  run(0.5);  // 0.25 s back into the second loop
  EXPECT_NEAR(t.position().x, 15, 1e-4);
  run(0.75);
  EXPECT_EQ(t.position().x, 0);
  EXPECT_EQ(callbacks, 1) << "callbacks run going forward only";

  Transform& u = object("u");
  Sequence r = tween::sequence();
  r.append(tween::moveX(u, 10, 0.5f).ease(Ease::Linear)).appendCallback([&] { ++callbacks; }).loops(3);
  // Two loops of 0.5 s and half of the third: callbacks stands at 3 here, the 1 from above plus
  // two loop ends, and the last loop end makes it 4.
  run(1.25);
  EXPECT_NEAR(u.position().x, 5, 1e-4) << "restarted from the captured start";
  run(0.25);
  EXPECT_EQ(u.position().x, 10);
  EXPECT_EQ(callbacks, 4);
  EXPECT_FALSE(r.isActive());
}

TEST_F(TweenTest, KillingASequenceKillsItsChildrenWithoutCallbacks) {
  Transform& t = object();
  int calls = 0;
  auto count = [&] { ++calls; };
  TweenHandle first = tween::moveX(t, 10, 1).ease(Ease::Linear).onComplete(count);
  Sequence s = tween::sequence();
  s.append(first).appendCallback(count).onComplete(count);
  run(0.5);
  s.kill();
  EXPECT_FALSE(first.isActive());
  // Runs past the sequence's planned end at 1 s, so a leftover callback would have been counted.
  run(1);
  EXPECT_NEAR(t.position().x, 5, 1e-4);
  EXPECT_EQ(calls, 0);

  // Tweens::kill on the sequence's object removes the child; the sequence goes on.
  Transform& u = object("u");
  Transform& v = object("v");
  Sequence q = tween::sequence();
  q.append(tween::moveX(u, 10, 1)).join(tween::moveX(v, 10, 1).ease(Ease::Linear)).onComplete(count);
  run(0.5);
  Tweens::kill(u);
  float uAtKill = u.position().x;
  run(0.5);
  EXPECT_EQ(u.position().x, uAtKill);
  EXPECT_EQ(v.position().x, 10);
  // The first sequence left calls at 0, so this is q's own completion, reached although one of its
  // two children was killed.
  EXPECT_EQ(calls, 1);
}
