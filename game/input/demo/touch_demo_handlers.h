#pragma once
// What the touch gallery's objects do with their events: a board that shows the latest lines
// on screen (and logs them), and small handlers wired to the components in the scene.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/input/gesture.h"
#include "game/input/tocco.h"
#include "game/input/tocco_v2.h"

#include <array>
#include <string>

namespace calmora {

class TouchDemoBoard : public eng::Component {
  ENG_COMPONENT(TouchDemoBoard)
 public:
  eng::Ref<eng::ui::Text> text;
  std::string hint;

  void write(const std::string& line);

 private:
  std::array<std::string, 6> lines_{};
  size_t next_ = 0;
};

// The tappable cube: logs each event of its Touchable and turns under a drag.
class DemoCube : public eng::Component {
  ENG_COMPONENT(DemoCube)
 public:
  eng::Ref<TouchDemoBoard> board;

  void FirstEnter(Tocco&) { say("FirstEnter"); }
  void Enter(Tocco&) { say("Enter"); }
  void Exit(Tocco&) { say("Exit"); }
  void Press(Tocco&) { say("Press"); }
  void Release(Tocco&) { say("Release"); }
  void BeginDrag(Tocco&) { say("BeginDrag"); }
  void Drag(Tocco& tocco);
  void Tap(Tocco&);
  void DoubleTap(Tocco&) { say("DoubleTap"); }
  void Swipe(eng::Vec3 direzione);

 private:
  void say(const char* what);
};

// The pinchable ring: two fingers scale and turn it.
class DemoRing : public eng::Component {
  ENG_COMPONENT(DemoRing)
 public:
  eng::Ref<TouchDemoBoard> board;

  void Tap(ToccoV2&) { say("Tap"); }
  void DoubleTap(ToccoV2&) { say("DoubleTap"); }
  void LongPress(ToccoV2&) { say("LongPress"); }
  void PinchBegin(Gesture&) { say("PinchBegin"); }
  void PinchChanged(Gesture& g);
  void RotateBegin(Gesture&) { say("RotateBegin"); }
  void RotateChanged(Gesture& g);
  void GestureEnd(Gesture&) { say("GestureEnd"); }

 private:
  void say(const char* what);
};

// Shake and key lines, and a poke of the jelly from the keyboard.
class DemoMotion : public eng::Component {
  ENG_COMPONENT(DemoMotion)
 public:
  eng::Ref<TouchDemoBoard> board;
  eng::Ref<eng::GameObject> jelly;

  void Shake();
  void ShakeOver();
  void PokeJelly();

 private:
  bool shaking_ = false;  // the trigger fires on every shaking frame; the board says it once
};

}  // namespace calmora
