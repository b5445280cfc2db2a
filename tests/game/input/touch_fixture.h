#pragma once
// A headless engine with a main camera looking at the origin from z = -10 on a square screen,
// helpers that build touchable objects, and a component that logs what its handlers hear.
#include "engine/physics2d/colliders2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "engine/testing/headless_app.h"
#include "game/input/tocco.h"
#include "game/input/gesture.h"
#include "game/input/tocco_v2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace calmora::testing {

// Each handler appends "<frame>:<event>"; a copy of the record seen by each keep is kept too.
struct EventLog : eng::Component {
  ENG_COMPONENT(EventLog)
 public:
  std::vector<std::string> lines;
  std::vector<Tocco> keeps;
  std::vector<eng::Vec3> swipes;

  void add(const char* what) { lines.push_back(std::to_string(eng::Time::frameCount()) + ":" + what); }
  void press(Tocco&) { add("press"); }
  void keep(Tocco& t) {
    add("keep");
    keeps.push_back(t);
  }
  void release(Tocco&) { add("release"); }
  void beginDrag(Tocco&) { add("beginDrag"); }
  void drag(Tocco&) { add("drag"); }
  void exit(Tocco&) { add("exit"); }
  void enter(Tocco&) { add("enter"); }
  void tap(Tocco&) { add("tap"); }
  void doubleTap(Tocco&) { add("doubleTap"); }
  void firstEnter(Tocco&) { add("firstEnter"); }
  void swipe(eng::Vec3 v) {
    add("swipe");
    swipes.push_back(v);
  }

  void addV2(const char* what, ToccoV2& t) { add((std::to_string(t.fingerId) + " " + what).c_str()); }
  void pressV2(ToccoV2& t) { addV2("press", t); }
  void enterV2(ToccoV2& t) { addV2("enter", t); }
  void exitV2(ToccoV2& t) { addV2("exit", t); }
  void releaseV2(ToccoV2& t) { addV2("release", t); }
  void tapV2(ToccoV2& t) { addV2("tap", t); }
  void doubleTapV2(ToccoV2& t) { addV2("doubleTap", t); }
  void longPressV2(ToccoV2& t) { addV2("longPress", t); }
  void swipeV2(ToccoV2& t) { addV2("swipe", t); }
  void beginDragV2(ToccoV2& t) { addV2("beginDrag", t); }
  void keepV2(ToccoV2& t) { addV2("keep", t); }
  void shake() { add("shake"); }
  void shakeEnd() { add("shakeEnd"); }
  void callback() { add("callback"); }
  void gestureBegin(Gesture&) { add("gestureBegin"); }
  void gestureEnd(Gesture&) { add("gestureEnd"); }
  void pinchBegin(Gesture&) { add("pinchBegin"); }
  void pinchChanged(Gesture&) { add("pinchChanged"); }
  void panBegin(Gesture&) { add("panBegin"); }
  void rotateBegin(Gesture&) { add("rotateBegin"); }

  // Frames of the lines that name `what`.
  std::vector<int> framesOf(const std::string& what) const {
    std::vector<int> out;
    for (const auto& l : lines)
      if (l.substr(l.find(':') + 1) == what) out.push_back(std::stoi(l.substr(0, l.find(':'))));
    return out;
  }
  // Lines without their frame numbers.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.substr(l.find(':') + 1));
    return out;
  }
  void clear() {
    lines.clear();
    keeps.clear();
    swipes.clear();
  }
};

class TouchTest : public ::testing::Test {
 protected:
  explicit TouchTest(eng::testing::HeadlessConfig config = {.screen = {1000, 1000}})
      : app(std::make_unique<eng::testing::HeadlessApp>(config)) {
    auto& cam = world().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    camera = &cam.addComponent<eng::Camera>();
  }

  eng::World& world() { return app->world(); }
  eng::ScriptedInput& input() { return app->input(); }
  void step(int frames = 1) { app->step(frames); }
  eng::Vec2 px(float x, float y) const { return app->pixels(x, y); }

  // A static 2 x 2 x 2 cube (its near face at z = -1) that fills the middle of the view.
  eng::GameObject& cube(const std::string& name = "Cube", eng::Vec3 pos = {}) {
    auto& o = world().createObject(name);
    o.transform().setPosition(pos);
    o.addComponent<eng::BoxCollider>().setSize({2, 2, 2});
    return o;
  }
  EventLog& log(const std::string& name = "Log") { return world().createObject(name).addComponent<EventLog>(); }

  std::unique_ptr<eng::testing::HeadlessApp> app;
  eng::Camera* camera = nullptr;
};

}  // namespace calmora::testing
