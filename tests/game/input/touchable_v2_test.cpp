// The multi-finger manager: records per finger up to the limit, which events need a handler
// wired in the scene, double taps across fingers, and the two-finger gesture.
#include "engine/physics2d/layer_matrix.h"
#include "game/input/ray_query.h"
#include "game/input/touchable_v2.h"
#include "tests/game/input/touch_fixture.h"
#include "tests/support/heap_watch.h"

#include <algorithm>

namespace calmora::testing {
namespace {

using eng::Vec2;

// Scripts fingers over cubes that carry a TouchableV2 and compares the events it raises, read from
// an EventLog, with the expected ones. The manager helper wires the log before the first step and
// hands back the component, so that a test can change it before a finger lands. Touch lines carry
// the finger's id, as in "0 press", while gesture lines have none. The keep event is left unwired,
// so a held finger does not add a line per frame and whole logs can be compared.
class TouchableV2Test : public TouchTest {
 protected:
  TouchableV2& manager(eng::GameObject& o, EventLog& l) {
    auto& m = o.addComponent<TouchableV2>();
    m.layerMask = eng::kAllLayers;
    auto& e = m.eventiTocco;
    e.onPress.addWired(l, &EventLog::pressV2);
    e.onEnter.addWired(l, &EventLog::enterV2);
    e.onExit.addWired(l, &EventLog::exitV2);
    e.onRelease.addWired(l, &EventLog::releaseV2);
    e.onTap.addWired(l, &EventLog::tapV2);
    e.onDoubleTap.addWired(l, &EventLog::doubleTapV2);
    e.onLongPress.addWired(l, &EventLog::longPressV2);
    e.onSwipe.addWired(l, &EventLog::swipeV2);
    e.onBeginDrag.addWired(l, &EventLog::beginDragV2);
    auto& g = m.eventiGestures;
    g.onGestureBegin.addWired(l, &EventLog::gestureBegin);
    g.onGestureEnd.addWired(l, &EventLog::gestureEnd);
    g.onPinchBegin.addWired(l, &EventLog::pinchBegin);
    g.onPinchChanged.addWired(l, &EventLog::pinchChanged);
    g.onPanBegin.addWired(l, &EventLog::panBegin);
    g.onRotateBegin.addWired(l, &EventLog::rotateBegin);
    return m;
  }
  static int count(const EventLog& l, const std::string& what) {
    auto n = l.names();
    return static_cast<int>(std::count(n.begin(), n.end(), what));
  }
};

TEST_F(TouchableV2Test, NewInstanceDefaults) {
  TouchableV2 m;
  // Tests below lean on these values: the limit of 2 fingers, the 0.5 s times, and the pinch, pan
  // and rotation thresholds.
  EXPECT_EQ(m.tocchiMassimiConsentiti, 2);
  EXPECT_FLOAT_EQ(m.lunghezzaRaycast, 100);
  EXPECT_FLOAT_EQ(m.sogliaTempoLongPress, 0.5f);
  EXPECT_FLOAT_EQ(m.sogliaTempoDoubleTap, 0.5f);
  EXPECT_FLOAT_EQ(m.sogliaDistanzaDoubleTap, 0.03f);
  EXPECT_FLOAT_EQ(m.sogliaDistanzaPinch, 0.03f);
  EXPECT_FLOAT_EQ(m.sogliaDistanzaPan, 0.02f);
  EXPECT_FLOAT_EQ(m.sogliaDistanzaTocchiPan, 1);
  EXPECT_FLOAT_EQ(m.sogliaRotazione, 4);
  EXPECT_FALSE(m.permettiSoloUnGestureAllaVolta);
}

TEST_F(TouchableV2Test, ThirdFingerIgnoredAndLiftingTheFirstEndsTheGesture) {
  auto& l = log();
  auto& m = manager(cube(), l);
  step();
  input().touchDown(0, px(0.45f, 0.5f));
  input().touchDown(1, px(0.55f, 0.5f));
  input().touchDown(2, px(0.5f, 0.55f));
  step(2);
  // Three fingers land in the same frame, yet only two records are made; finger 2 must raise
  // nothing, even after finger 0 lifts and leaves a place free.
  EXPECT_EQ(m.listaTocchi.size(), 2u);
  EXPECT_EQ(count(l, "gestureBegin"), 1);
  input().touchUp(0);
  step(2);
  EXPECT_EQ(count(l, "gestureEnd"), 1);
  EXPECT_TRUE(m.listaGestures.empty());
  EXPECT_TRUE(m.gestureAttiva);  // still points to the last gesture
  input().touchUp(2);
  input().touchUp(1);
  step(2);
  // Calling rfind with position 0 is a starts-with test: no line may belong to finger 2.
  for (auto& n : l.names()) EXPECT_NE(n.rfind("2 ", 0), 0u) << n;
  EXPECT_EQ(count(l, "0 press"), 1);
  EXPECT_EQ(count(l, "1 release"), 1);
  EXPECT_TRUE(m.listaTocchi.empty());
}

TEST_F(TouchableV2Test, FingerSlidingOntoTheObjectCountsAsPressed) {
  // The cube's left edge is at 0.404 of the screen.
  struct Case {
    float from, to;
    int upAfter;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {0.398f, 0.406f, 2, {"0 enter", "0 release", "0 tap"}},            // within the drag threshold
      {0.1f, 0.5f, 30, {"0 enter", "0 beginDrag", "0 release"}},         // a long slow slide
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    auto& l = log();
    auto& o = cube();
    manager(o, l);
    step();
    // The finger lands left of the cube and jumps onto it one frame later. It therefore enters
    // without a press event, but its release still counts, and when it is quick and has moved only
    // 0.008 it makes a tap too.
    input().touchDown(0, px(c.from, 0.5f));
    input().touchMove(0, px(c.to, 0.5f), 1);
    input().touchUp(0, c.upAfter);
    step(c.upAfter + 2);
    EXPECT_EQ(l.names(), c.want);
    world().destroy(o);
    step();
  }
}

TEST_F(TouchableV2Test, TwoFingersTappingTogetherMakeADoubleTapOnlyWithAWiredHandler) {
  for (bool wired : {true, false}) {
    SCOPED_TRACE(wired);
    auto& l = log();
    auto& o = cube();
    auto& m = manager(o, l);
    // An empty event has no wired handler, so the second tap should come through as a plain one
    // although it is only 0.01 away, inside the 0.03 limit.
    if (!wired) m.eventiTocco.onDoubleTap = EventoToccoV2{};
    step();
    input().tap(px(0.5f, 0.5f), 0);
    step(10);  // 0.17 s, within the marker's 0.5 s life
    input().tap(px(0.51f, 0.5f), 1);
    step(3);
    std::vector<std::string> taps;
    // Matches both tap and doubleTap, whose capital T a search for "tap" would miss.
    for (auto& n : l.names())
      if (n.find("ap") != std::string::npos) taps.push_back(n);
    std::vector<std::string> want = wired ? std::vector<std::string>{"0 tap", "1 doubleTap"}
                                          : std::vector<std::string>{"0 tap", "1 tap"};
    EXPECT_EQ(taps, want);
    world().destroy(o);
    step();
  }
}

TEST_F(TouchableV2Test, TapMarkersExpire) {
  auto& l = log();
  auto& m = manager(cube(), l);
  step();
  input().tap(px(0.5f, 0.5f), 0);
  step(3);
  EXPECT_EQ(m.listaIstanzeTap.size(), 1u);
  // These 31 frames are 0.52 s, so the marker is gone and the next tap at the same spot has
  // nothing to pair with.
  step(31);  // past 0.5 s
  EXPECT_TRUE(m.listaIstanzeTap.empty());
  input().tap(px(0.5f, 0.5f), 1);
  step(3);
  EXPECT_EQ(count(l, "1 tap"), 1);
  EXPECT_EQ(count(l, "1 doubleTap"), 0);
}

TEST_F(TouchableV2Test, RunTimeListenersAloneDoNotRaiseTheGatedEvents) {
  auto& o = cube();
  auto& m = o.addComponent<TouchableV2>();
  m.layerMask = eng::kAllLayers;
  std::vector<std::string> heard;
  m.eventiTocco.onPress.addListener([&](ToccoV2&) { heard.push_back("press"); });
  m.eventiTocco.onKeep.addListener([&](ToccoV2&) { heard.push_back("keep"); });
  m.eventiTocco.onRelease.addListener([&](ToccoV2&) { heard.push_back("release"); });
  m.eventiTocco.onTap.addListener([&](ToccoV2&) { heard.push_back("tap"); });
  step();
  input().tap(px(0.5f, 0.5f));
  step(3);
  // Press and keep reach run-time listeners on their own; release and tap stay silent while no
  // handler is wired to them.
  std::vector<std::string> want = {"press", "keep"};
  EXPECT_EQ(heard, want);
  // A wired handler opens the release event to the run-time listener too.
  auto& l = log();
  m.eventiTocco.onRelease.addWired(l, &EventLog::releaseV2);
  heard.clear();
  input().tap(px(0.5f, 0.5f));
  step(3);
  // Tap is still missing: wiring release opens release alone.
  want = {"press", "keep", "release"};
  EXPECT_EQ(heard, want);
}

TEST_F(TouchableV2Test, PinchBeginsAtThreeHundredthsOfTheScreen) {
  struct Case {
    float spread;  // added to the finger distance, viewport units
    bool pinch;
  };
  for (Case c : {Case{0.028f, false}, Case{0.032f, true}}) {
    SCOPED_TRACE(c.spread);
    auto& l = log();
    auto& o = cube();
    manager(o, l);
    step();
    input().touchDown(0, px(0.45f, 0.5f));
    input().touchDown(1, px(0.55f, 0.5f));
    // Each finger takes half the spread, so the midpoint stays put. The distance grows from 0.1 to
    // 0.128, short of the 0.03 limit, or to 0.132, just past it.
    input().touchMove(0, px(0.45f - c.spread / 2, 0.5f), 2);
    input().touchMove(1, px(0.55f + c.spread / 2, 0.5f), 2);
    step(4);
    EXPECT_EQ(count(l, "pinchBegin"), c.pinch ? 1 : 0);
    EXPECT_EQ(count(l, "panBegin"), 0);  // the midpoint stayed
    input().touchUp(0);
    input().touchUp(1);
    step(2);
    world().destroy(o);
    step();
  }
}

TEST_F(TouchableV2Test, OneGestureAtATimeBlocksALaterPan) {
  for (bool solo : {false, true}) {
    SCOPED_TRACE(solo);
    auto& l = log();
    auto& o = cube();
    // The pinch widens the distance from 0.1 to 0.14 and the later slide moves the midpoint by
    // 0.05, past the 0.03 and 0.02 limits, so only this flag can hold the pan back.
    manager(o, l).permettiSoloUnGestureAllaVolta = solo;
    step();
    input().touchDown(0, px(0.45f, 0.5f));
    input().touchDown(1, px(0.55f, 0.5f));
    // Spread first (a pinch), then both fingers slide up together (a pan).
    input().touchMove(0, px(0.43f, 0.5f), 2);
    input().touchMove(1, px(0.57f, 0.5f), 2);
    input().touchMove(0, px(0.43f, 0.55f), 4);
    input().touchMove(1, px(0.57f, 0.55f), 4);
    step(6);
    EXPECT_EQ(count(l, "pinchBegin"), 1);
    EXPECT_EQ(count(l, "panBegin"), solo ? 0 : 1);
    input().touchUp(0);
    input().touchUp(1);
    step(2);
    world().destroy(o);
    step();
  }
}

TEST_F(TouchableV2Test, TurningTwoFingersRotates) {
  auto& l = log();
  auto& m = manager(cube(), l);
  step();
  input().touchDown(0, px(0.45f, 0.5f));
  input().touchDown(1, px(0.55f, 0.5f));
  // The fingers move 0.02 in opposite directions, tilting the line between them by atan(0.04 /
  // 0.1), about 22 degrees, while the midpoint stays and the distance grows by less than 0.01.
  input().touchMove(0, px(0.45f, 0.48f), 2);
  input().touchMove(1, px(0.55f, 0.52f), 2);
  step(4);
  EXPECT_EQ(count(l, "rotateBegin"), 1);
  ASSERT_TRUE(m.gestureAttiva);
  // The line from finger 2 to finger 1 turned away from pointing left.
  EXPECT_GT(std::fabs(m.gestureAttiva->rotazione - m.gestureAttiva->rotazioneIniziale), 4);
}

TEST_F(TouchableV2Test, RightMouseButtonIsFingerTwoAndLongPressFires) {
  auto& l = log();
  manager(cube(), l);
  input().setMousePresent(true);
  step();
  input().mouseDown(2, px(0.5f, 0.5f));
  step(40);  // 0.67 s
  input().mouseUp(2, px(0.5f, 0.5f));
  step(2);
  // The hold outlasts the 0.5 s long-press limit, and its release brings no tap.
  std::vector<std::string> want = {"2 enter", "2 press", "2 longPress", "2 release"};
  EXPECT_EQ(l.names(), want);
}

TEST_F(TouchableV2Test, ManyTrackersOfOneFingerShareItsRayButAColliderLeavingIsSeenAtOnce) {
  // The same ray asked twice in one frame is answered once; a collider switched off in between
  // is not hit by the second asking.
  auto& front = cube("Front", {0, 0, -2});
  cube("Back", {0, 0, 2});
  step();
  const eng::Ray ray = camera->screenPointToRay(px(0.5f, 0.5f));
  eng::RaycastHit hit;
  ASSERT_TRUE(raycastNearest(ray, 100, eng::kAllLayers, hit));
  EXPECT_EQ(hit.transform, &front.transform());
  ASSERT_TRUE(raycastNearest(ray, 100, eng::kAllLayers, hit));
  EXPECT_EQ(hit.transform, &front.transform());
  // No frame passes between these queries, so the third one shows that an earlier answer is not
  // reused once its collider is off.
  front.setActive(false);
  ASSERT_TRUE(raycastNearest(ray, 100, eng::kAllLayers, hit));
  EXPECT_EQ(hit.transform->gameObject().name(), "Back");
  // Keys side by side, each with its own tracker: a finger presses only the one under it.
  auto& l = log();
  auto& a = cube("KeyA", {-3, 0, 0});
  auto& b = cube("KeyB", {3, 0, 0});
  manager(a, l);
  auto& lb = log("LogB");
  manager(b, lb);
  step();
  input().tap(px(0.2f, 0.5f));
  step(3);
  // The sum covers both logs, so a press heard by both trackers would give 2.
  EXPECT_EQ(count(l, "0 press") + count(lb, "0 press"), 1);
  // A lifted finger's record is made again in place for the next one: taps allocate nothing.
  l.lines.reserve(64);
  lb.lines.reserve(64);
  HeapWatch watch;
  for (int i = 0; i < 3; ++i) {
    input().tap(px(0.8f, 0.5f));
    step(3);
  }
  // Read before the counts below, which build strings and vectors of their own.
  EXPECT_EQ(watch.allocations(), 0);
  // One press from before the watch plus three under it.
  EXPECT_EQ(count(l, "0 press") + count(lb, "0 press"), 4);
}

}  // namespace
}  // namespace calmora::testing
