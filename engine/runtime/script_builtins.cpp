// The built-in script commands. Input goes through the scripted backend, so scripts exercise
// the same input path as a device.
#include "engine/core/log.h"
#include "engine/input/click_targets.h"
#include "engine/input/scripted_input.h"
#include "engine/loop/background_jobs.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/report.h"
#include "engine/runtime/report_expect.h"
#include "engine/runtime/script_runner.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/renderer.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

ScriptedInput& in(ScriptCall& c) { return c.engine().scriptedInput(); }

// Where the named, active scene object shows on screen: the centre of its drawn bounds, or its
// position when it draws nothing itself.
Vec2 objectOnScreen(ScriptCall& c, const std::string& name) {
  GameObject* o = c.engine().world().find(name);
  if (!o) c.fail(fmt::format("no active object '{}'", name));
  Camera* cam = Camera::main();
  if (!cam) c.fail("no main camera to see the object through");
  Vec3 centre = o->transform().position();
  if (auto* r = o->getComponent<Renderer>(); r && r->enabled()) centre = r->worldBounds().center;
  Vec3 s = cam->worldToScreenPoint(centre);
  if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > c.engine().width() || s.y > c.engine().height())
    c.fail(fmt::format("'{}' is not on screen", name));
  return {s.x, s.y};
}

}  // namespace

// Handlers that capture this share pressed_ and quit_ with the runner, so the runner must stay at
// its address while they exist. Argument checks come before any call on the scripted input, so a
// line they refuse has sent nothing.
void ScriptRunner::addBuiltins() {
  registerCommand("wait", [](ScriptCall& c) {
    c.expectArgs(1, 1);
    double s = c.seconds(0);
    // Real time, so a time scale of 0 cannot stall a script.
    const double until = c.engine().clock().realSeconds() + s - 1e-9;
    // The 1e-9 taken off keeps rounding in the summed frame times from costing an extra frame: at
    // 1/60 s per frame, "wait 0.05" runs 3. "wait 0" runs none.
    while (c.engine().clock().realSeconds() < until)
      if (!c.runFrames(1)) return;
  });
  registerCommand("frames", [](ScriptCall& c) {
    c.expectArgs(1, 1);
    int n = c.integer(0);
    if (n < 0) c.fail("the frame count cannot be negative");
    if (n > ScriptCall::kMaxFrames) c.fail(fmt::format("more frames than a line may run, {}", ScriptCall::kMaxFrames));
    c.runFrames(n);
  });
  // Runs no frame itself; the game sees the touch once a later line such as "frames" steps the
  // engine. The finger stays in pressed_ until "release", which is how "move" and "release" can
  // refuse a finger that is not down.
  registerCommand("press", [this](ScriptCall& c) {
    c.expectArgs(3, 3);
    int f = c.integer(0);
    if (f < 0) c.fail("finger ids start at 0");
    if (pressed_.count(f)) c.fail(fmt::format("finger {} is already down", f));
    in(c).touchDown(f, c.point(1));
    // Reached only when point() accepted the coordinates, so a refused press leaves the finger
    // unmarked.
    pressed_.insert(f);
  });
  registerCommand("move", [this](ScriptCall& c) {
    c.expectArgs(3, 3);
    int f = c.integer(0);
    if (!pressed_.count(f)) c.fail(fmt::format("finger {} is not down", f));
    in(c).touchMove(f, c.point(1));
  });
  registerCommand("release", [this](ScriptCall& c) {
    c.expectArgs(1, 1);
    int f = c.integer(0);
    if (!pressed_.count(f)) c.fail(fmt::format("finger {} is not down", f));
    in(c).touchUp(f);
    pressed_.erase(f);
  });
  registerCommand("tap", [this](ScriptCall& c) {
    c.expectArgs(2, 2);
    // freeFinger() avoids ids held by "press", so a tap can happen while another finger is down.
    // The id is not entered in pressed_, so the tap's frames are run here, before a later line can
    // be given the same id.
    int frames = in(c).tap(c.point(0), freeFinger(), 1);
    c.runFrames(frames + 1);
  });
  registerCommand("swipe", [this](ScriptCall& c) {
    c.expectArgs(5, 5);
    Vec2 from = c.point(0), to = c.point(2);
    double s = c.number(4);
    if (s < 0) c.fail("the time cannot be negative");
    // Every move of a swipe is queued up front, so its length bounds the memory it takes.
    if (s > 60) c.fail("a swipe lasts at most 60 s");
    int last = in(c).swipe(from, to, c.framesFor(s), freeFinger());
    c.runFrames(last + 1);
  });
  registerCommand("tap-object", [this](ScriptCall& c) {
    if (c.rest().empty()) c.fail("needs the name of a scene object");
    // The name is the whole rest of the line, so it may contain spaces; "drag-object" takes one
    // word, as other arguments follow its name.
    int frames = in(c).tap(objectOnScreen(c, c.rest()), freeFinger(), 1);
    c.runFrames(frames + 1);
  });
  registerCommand("drag-object", [this](ScriptCall& c) {
    c.expectArgs(4, 4);
    Vec2 from = objectOnScreen(c, c.args()[0]), to = c.point(1);
    double s = c.number(3);
    if (s < 0) c.fail("the time cannot be negative");
    if (s > 60) c.fail("a drag lasts at most 60 s");
    int last = in(c).swipe(from, to, c.framesFor(s), freeFinger());
    c.runFrames(last + 1);
  });
  registerCommand("key", [](ScriptCall& c) {
    c.expectArgs(1, 2);
    KeyCode k = keyFromName(c.args()[0]);
    if (k == KeyCode::None) c.fail(fmt::format("unknown key '{}'", c.args()[0]));
    // With an edge given no frame runs, so a key can be held across later lines. Without one, two
    // frames run before the next line.
    if (c.args().size() == 2) {
      const std::string& edge = c.args()[1];
      if (edge == "down") in(c).keyDown(k);
      else if (edge == "up") in(c).keyUp(k);
      else c.fail(fmt::format("expected 'down' or 'up', got '{}'", edge));
      return;
    }
    in(c).key(k);
    c.runFrames(2);
  });
  registerCommand("tilt", [](ScriptCall& c) {
    c.expectArgs(3, 3);
    in(c).setAcceleration({static_cast<float>(c.number(0)), static_cast<float>(c.number(1)),
                           static_cast<float>(c.number(2))});
  });
  registerCommand("shake", [](ScriptCall& c) {
    c.expectArgs(1, 1);
    double s = c.seconds(0);
    if (s <= 0) c.fail("the shake must last some time");
    in(c).shake(s);
    c.runFrames(c.framesFor(s));
  });
  registerCommand("heading", [](ScriptCall& c) {
    c.expectArgs(1, 1);
    in(c).setHeading(static_cast<float>(c.number(0)));
  });
  registerCommand("click", [this](ScriptCall& c) {
    if (c.rest().empty()) c.fail("needs the name of a button's object");
    IClickResolver* resolver = c.engine().context().system<ClickTargets>().resolver();
    if (!resolver) c.fail(fmt::format("cannot press '{}': no UI has registered a click resolver", c.rest()));
    Vec2 px;
    std::string why;
    // The resolver only finds the button's pixel; the press itself is a tap there, on the same
    // path as other touches. When why comes back empty, the message ends at the name.
    if (!resolver->locate(c.rest(), px, why))
      c.fail(fmt::format("no visible, interactable button '{}'{}{}", c.rest(), why.empty() ? "" : ": ", why));
    int frames = in(c).tap(px, freeFinger(), 1);
    c.runFrames(frames + 1);
  });
  registerCommand("clock", [](ScriptCall& c) {
    c.expectArgs(1, 1);
    // Read with number(), not seconds(), so the step is not held to the 0 to 3600 range. No frame
    // runs.
    double s = c.number(0);
    FakeWallClock* wall = c.engine().fakeWallClock();
    if (!wall) c.fail("the wall clock is the system's in windowed runs");
    wall->advance(s);
  });
  registerCommand("screenshot", [](ScriptCall& c) {
    if (c.rest().empty()) c.fail("needs a file path");
    // Pictures still being made in the background land first, so a picture of a run is the
    // same however fast the machine is.
    if (auto* jobs = c.engine().context().findSystem<BackgroundJobs>(); jobs && jobs->busy()) {
      // The frame after this runs only when there was work to finish; otherwise a screenshot adds
      // no frame to the run.
      jobs->finishAll();
      c.runFrames(1);
    }
    std::string error;
    if (!c.engine().screenshot(c.rest(), error)) c.fail(error);
    log::info("Screenshot written to {}", c.rest());
  });
  registerCommand("expect-log", [](ScriptCall& c) {
    if (c.rest().empty()) c.fail("needs the text to look for");
    if (!log::capture().contains(c.rest())) c.fail(fmt::format("no log line contains '{}'", c.rest()));
  });
  registerCommand("expect", [](ScriptCall& c) {
    c.expectArgs(3, 3);
    const auto& a = c.args();
    // The report is built afresh for each "expect", so the check sees the values as of this line.
    // The expected value is one word: text with a space cannot be given.
    if (auto why = checkReportValue(c.engine().report().toJson(c.engine()), a[0], a[1], a[2])) c.fail(*why);
  });
  registerCommand("quit", [this](ScriptCall& c) {
    c.expectArgs(0, 0);
    // Lets run() tell the script's own quit from the application stopping; it is read once this
    // handler returns.
    quit_ = true;
    c.engine().quit();
  });
}

}  // namespace eng
