// The one-pointer tracker: which events a pointer raises, in which frame and order, and what
// the touch record holds when handlers read it.
#include "engine/core/text_format.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "game/input/touchable.h"
#include "tests/game/input/touch_fixture.h"

namespace calmora::testing {
namespace {

using eng::Vec2;
using eng::Vec3;

// Builds on the camera and cube of TouchTest. Tests attach a tracker to an object, script the
// pointer, step the engine and compare what the log heard.
class TouchableTest : public TouchTest {
 protected:
  // Wires every event this fixture checks to the one log, so their relative order can be read from
  // it. The mask has to be set because a new Touchable starts with mask 0, which selects no layer.
  Touchable& touchable(eng::GameObject& o, EventLog& l) {
    auto& t = o.addComponent<Touchable>();
    t.layerMask = eng::kAllLayers;
    t.onPress.addWired(l, &EventLog::press);
    t.onKeep.addWired(l, &EventLog::keep);
    t.onRelease.addWired(l, &EventLog::release);
    t.onBeginDrag.addWired(l, &EventLog::beginDrag);
    t.onDrag.addWired(l, &EventLog::drag);
    t.onExit.addWired(l, &EventLog::exit);
    t.onEnter.addWired(l, &EventLog::enter);
    t.onTap.addWired(l, &EventLog::tap);
    t.onDoubleTap.addWired(l, &EventLog::doubleTap);
    t.onFirstEnter.addWired(l, &EventLog::firstEnter);
    t.onSwipe.addWired(l, &EventLog::swipe);
    return t;
  }
  // Builds a line in the same "frame:event" form that EventLog::add writes, so whole logs can be
  // compared.
  std::string frame(int f, const char* what) { return std::to_string(f) + ":" + what; }
};

// The enum values are pinned as integers as well as by name, so reordering the enumerators fails
// here even where the code still compiles.
TEST_F(TouchableTest, NewInstanceDefaults) {
  Touchable t;
  EXPECT_EQ(t.tipoInput, TipoInput::World);
  EXPECT_EQ(t.sorgenteInput, SorgenteInput::Both);
  EXPECT_EQ(static_cast<int>(TipoInput::Screen), 0);
  EXPECT_EQ(static_cast<int>(SorgenteInput::TouchOnly), 2);
  EXPECT_FALSE(t.passaAttraversoUI);
  EXPECT_EQ(t.layerMask, 0u);
  EXPECT_FLOAT_EQ(t.sogliaDrag, 0.01f);
  EXPECT_FLOAT_EQ(t.sogliaSwipeDistanza, 0.03f);
  EXPECT_FLOAT_EQ(t.sogliaSwipeVelocita, 0.2f);
  EXPECT_FLOAT_EQ(t.sogliaSwipeTempo, 0.3f);
  EXPECT_FLOAT_EQ(t.sogliaTapTempo, 0.26f);
  EXPECT_FLOAT_EQ(t.sogliaTempoDoppioTap, 0.26f);
  EXPECT_FLOAT_EQ(t.sogliaDistanzaDoppioTap, 0.1f);
  EXPECT_FLOAT_EQ(t.lunghezzaRaycast, 100);
}

// The first step uses up frame 0 with no pointer, so the button goes down in frame 1 and up in
// frame 2. Unlike a touch, a mouse press raises keep in its own press frame. The tap comes before
// the release.
TEST_F(TouchableTest, MouseClickEntersPressesAndKeepsInOneFrameThenTapsOnRelease) {
  auto& l = log();
  touchable(cube(), l);
  step();
  input().mouseDown(0, px(0.5f, 0.5f));
  step();
  input().mouseUp(0, px(0.5f, 0.5f));
  step();
  std::vector<std::string> want = {frame(1, "firstEnter"), frame(1, "enter"), frame(1, "press"),
                                   frame(1, "keep"),       frame(2, "tap"),   frame(2, "release")};
  EXPECT_EQ(l.lines, want);
}

// At 60 frames a second, taps 4 frames apart lie well within the 0.26 s limit. The second tap
// completes a pair and uses it up, so the third starts afresh as a single tap. With
// doppioTapEscludeSingleTap the double tap replaces the second single tap; without it both are
// raised, the single one first.
TEST_F(TouchableTest, QuickTapsMakeDoubleTapsAndTheThirdIsSingleAgain) {
  struct Case {
    bool exclude;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {false, {"tap", "tap", "doubleTap", "tap"}},
      {true, {"tap", "doubleTap", "tap"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exclude);
    auto& l = log();
    auto& o = cube();
    touchable(o, l).doppioTapEscludeSingleTap = c.exclude;
    step();
    // Three taps 4 frames apart, the later two a little off the first (within 0.1).
    input().tap(px(0.5f, 0.5f));
    step(4);
    input().tap(px(0.52f, 0.5f));
    step(4);
    input().tap(px(0.5f, 0.52f));
    step(4);
    std::vector<std::string> got;
    for (auto& n : l.names())
      if (n == "tap" || n == "doubleTap") got.push_back(n);
    EXPECT_EQ(got, c.want);
    // The cube goes before the next case, or its tracker would still sit in the same spot and
    // react to the same taps.
    world().destroy(o);
    step();
  }
}

TEST_F(TouchableTest, TapsTooSlowOrTooFarApartStaySingle) {
  struct Case {
    float secondX;
    int gapFrames;
  };
  // 0.2 viewport units apart, or 0.4 s between release and press.
  for (Case c : {Case{0.59f, 2}, Case{0.5f, 24}}) {
    auto& l = log();
    auto& o = cube("Cube" + std::to_string(c.gapFrames));
    touchable(o, l);
    step();
    input().tap(px(0.45f, 0.5f));
    step(2 + c.gapFrames);
    input().tap(px(c.secondX, 0.5f));
    step(3);
    int taps = 0, doubles = 0;
    for (auto& n : l.names()) {
      taps += n == "tap";
      doubles += n == "doubleTap";
    }
    EXPECT_EQ(taps, 2) << c.secondX;
    EXPECT_EQ(doubles, 0) << c.secondX;
    world().destroy(o);
    step();
  }
}

// A pointer that goes down beside the object raises no press, enter or tap, yet it is followed
// until it lifts. The two held frames give the two keeps, and handlers must read isOnObject to
// tell such a pointer from one on the object.
TEST_F(TouchableTest, PressOffTheObjectStillKeepsAndReleases) {
  auto& l = log();
  touchable(cube(), l);
  step();
  input().hold(px(0.1f, 0.1f), 3);  // began, held, held, ended
  step(5);
  std::vector<std::string> want = {"keep", "keep", "release"};
  EXPECT_EQ(l.names(), want);
  for (auto& k : l.keeps) EXPECT_FALSE(k.isOnObject);
}

// The delays count frames from now: down on the cube, off it at 2, back at 4, up at 6. The
// first-enter event belongs to the first arrival of the pointer, so coming back raises only a
// plain enter.
TEST_F(TouchableTest, SlidingOffExitsAndBackEntersWithoutFirstEnter) {
  auto& l = log();
  touchable(cube(), l);
  step();
  input().touchDown(0, px(0.5f, 0.5f));
  input().touchMove(0, px(0.9f, 0.5f), 2);
  input().touchMove(0, px(0.5f, 0.5f), 4);
  input().touchUp(0, 6);
  step(8);
  std::vector<std::string> enters;
  for (auto& n : l.names())
    if (n == "enter" || n == "exit" || n == "firstEnter") enters.push_back(n);
  std::vector<std::string> want = {"firstEnter", "enter", "exit", "enter"};
  EXPECT_EQ(enters, want);
}

// In the first case finger 3 is not the finger followed, yet its presence is enough to silence the
// mouse, so nothing is pressed. MouseOnly with a finger down gives nothing either: the touch hides
// the mouse and the source setting rejects the touch.
TEST_F(TouchableTest, TouchesHideTheMouseAndSourcesFilter) {
  // The mouse presses on the object; a touch, when present, lands there too with `finger`.
  // The instance follows finger 0 and mouse button 0.
  struct Case {
    SorgenteInput source;
    int finger;  // -1: no touch
    bool mouse;
    int presses;
  };
  const Case cases[] = {
      {SorgenteInput::Both, 3, true, 0},       {SorgenteInput::Both, -1, true, 1},
      {SorgenteInput::MouseOnly, 0, true, 0},  {SorgenteInput::MouseOnly, -1, true, 1},
      {SorgenteInput::TouchOnly, -1, true, 0}, {SorgenteInput::TouchOnly, 0, false, 1},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(i);
    auto& l = log();
    auto& o = cube("Cube" + std::to_string(i++));
    touchable(o, l).sorgenteInput = c.source;
    step();
    if (c.mouse) input().mouseDown(0, px(0.5f, 0.5f));
    if (c.finger >= 0) input().touchDown(c.finger, px(0.5f, 0.5f));
    step(2);
    int presses = 0;
    for (auto& n : l.names()) presses += n == "press";
    EXPECT_EQ(presses, c.presses);
    // A filtered pointer must leave no trace at all, so keep and release are ruled out here along
    // with press.
    if (c.presses == 0) {
      EXPECT_TRUE(l.lines.empty());
    }
    // The pointers lift before the cube is destroyed, so that no held button or finger carries
    // over into the next case.
    if (c.mouse) input().mouseUp(0, px(0.5f, 0.5f));
    if (c.finger >= 0) input().touchUp(c.finger);
    step(2);
    world().destroy(o);
    step();
  }
}

// The finger is held for one frame and canceled in the next, and both frames raise keep. The flag
// isOnObject drops without an exit event, and neither tap nor release follows, so a handler that
// waits for one of those to clean up will not hear it after a cancel.
TEST_F(TouchableTest, CanceledTouchCountsAsHeldAndNeverReleases) {
  auto& l = log();
  auto& t = touchable(cube(), l);
  step();
  input().touchDown(0, px(0.5f, 0.5f));
  input().cancel(0, 2);
  step(5);
  std::vector<std::string> want = {"firstEnter", "enter", "press", "keep", "keep"};
  EXPECT_EQ(l.names(), want);
  EXPECT_TRUE(t.premuto);  // stays set until the next release of that finger
  EXPECT_FALSE(t.tocco.isOnObject);
}

TEST_F(TouchableTest, FlickRaisesSwipeWithTheWorldVector) {
  auto& l = log();
  auto& t = touchable(cube(), l);
  // The log line checked below is expected with this switch on.
  t.DEBUG_ON = true;
  step();
  // 0.16 of the screen in 4 frames: fast, short, and the finger passes the drag threshold.
  input().swipe(px(0.42f, 0.5f), px(0.58f, 0.5f), 4);
  step(7);
  ASSERT_EQ(l.swipes.size(), 1u);
  // The press and release points lie on the near face (z = -1), 9 units from the camera.
  auto facePoint = [&](float vx) {
    eng::Ray r = camera->viewportPointToRay({vx, 0.5f});
    // Solves origin.z + t * direction.z = -1 for t. From an origin at z = -10 that is t = 9 /
    // direction.z.
    return r.getPoint((-1 - r.origin.z) / r.direction.z);
  };
  Vec3 want = facePoint(0.58f) - facePoint(0.42f);
  EXPECT_NEAR(l.swipes[0].x, want.x, 1e-3);
  EXPECT_NEAR(l.swipes[0].y, 0, 1e-4);
  EXPECT_NEAR(l.swipes[0].z, 0, 1e-4);
  EXPECT_TRUE(app->logs().contains("Swipe" + eng::formatVec3(l.swipes[0])));
  auto names = l.names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "beginDrag"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "tap"), 0);  // it dragged
}

// The distance is the same as in the flick, and even the average speed, 0.16 / 0.67 = 0.24 per
// second, is over the 0.2 limit. What it plainly misses is the 0.3 s time limit.
TEST_F(TouchableTest, SlowDragIsNoSwipe) {
  auto& l = log();
  touchable(cube(), l);
  step();
  input().swipe(px(0.42f, 0.5f), px(0.58f, 0.5f), 40);  // 0.67 s
  step(44);
  EXPECT_TRUE(l.swipes.empty());
}

// The viewport delta a handler reads is one step old, and so is the distance travelled. In the
// last keep the pointer is at 0.55, but delta is 0.51 - 0.48 = 0.03 and the distance is 0.51 -
// 0.45 = 0.06. Only posizione and the world step are current.
TEST_F(TouchableTest, DeltaTrailsThePointerByOneKeepFrame) {
  auto& l = log();
  touchable(cube(), l);
  step();
  // The steps grow by 0.01 each time (0.01, 0.02, 0.03, 0.04), so a delta taken from the wrong
  // frame cannot match by chance.
  const float xs[] = {0.45f, 0.46f, 0.48f, 0.51f, 0.55f};
  input().touchDown(0, px(xs[0], 0.5f));
  for (int i = 1; i < 5; ++i) input().touchMove(0, px(xs[i], 0.5f), i);
  step(5);
  // The press frame has no keep; keeps see the pointer at xs[1..4].
  ASSERT_EQ(l.keeps.size(), 4u);
  // While the pointer is at xs[k + 1], delta is the step before it, xs[k] - xs[k - 1].
  EXPECT_NEAR(l.keeps[0].delta.x, 0, 1e-6);
  for (int k = 1; k < 4; ++k) EXPECT_NEAR(l.keeps[static_cast<size_t>(k)].delta.x, xs[k] - xs[k - 1], 1e-5) << k;
  EXPECT_NEAR(l.keeps[3].posizione.x, xs[4], 1e-5);
  EXPECT_NEAR(l.keeps[3].distanzaPercorsa, xs[3] - xs[0], 1e-5);
  // The world step is this frame's: the hit point moved with the finger.
  EXPECT_GT(l.keeps[3].deltaWorld.x, 0);
}

// With passaAttraversoUI off, a pointer over UI leaves isOnObject as it was, so sliding to 0.9,
// off the cube, raises no exit. With it on, the tracker goes on testing the object through the
// panel and sees the finger leave.
TEST_F(TouchableTest, PointerOverUiKeepsTheOnObjectFlagWithoutPassThrough) {
  auto& canvas = eng::ui::makeCanvas("Canvas");
  auto& panel = eng::ui::makeImage("Panel", canvas.transform(), eng::Color::white());
  eng::ui::placeAt(*panel.rectTransform(), {0.5f, 0.5f}, {0, 0}, {2000, 2000});
  // The panel starts hidden so that the press itself lands on the cube; it is hidden again at the
  // end of each round for the same reason.
  panel.gameObject().setActive(false);
  for (bool through : {false, true}) {
    SCOPED_TRACE(through);
    auto& l = log();
    auto& o = cube(through ? "Through" : "Blocked");
    auto& t = touchable(o, l);
    t.passaAttraversoUI = through;
    step();
    input().touchDown(0, px(0.5f, 0.5f));
    step(2);
    panel.gameObject().setActive(true);  // a popup covers the screen while held
    input().touchMove(0, px(0.9f, 0.5f));
    step(2);
    EXPECT_EQ(t.tocco.isOnObject, !through);
    auto names = l.names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "exit"), through ? 1 : 0);
    input().touchUp(0);
    step(2);
    panel.gameObject().setActive(false);
    world().destroy(o);
    step();
  }
}

// The finger rests on the middle of the cube, yet Screen mode raises no enter, press or tap. Held
// for 2 frames, it gives one keep and then the release.
TEST_F(TouchableTest, ScreenModeOnlyKeepsAndReleases) {
  auto& l = log();
  auto& t = touchable(cube(), l);
  t.tipoInput = TipoInput::Screen;
  step();
  input().hold(px(0.5f, 0.5f), 2);
  step(4);
  std::vector<std::string> want = {"keep", "release"};
  EXPECT_EQ(l.names(), want);
}

}  // namespace
}  // namespace calmora::testing
