#pragma once
// The touch component of toys: put it on an object with a 3D collider and wire its events. The
// toy's session feeds it (see game/app/play/toy_session.h): fingers that came down on the
// interface or while the toy was paused never reach it, and every finger is reported on its
// own, so several may press at once.
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/input/toy_finger.h"

namespace calmora {

class ToyTouch : public eng::Component {
  ENG_COMPONENT(ToyTouch)
 public:
  using FingerEvent = eng::Event<const ToyFinger&>;

  // True: also takes fingers that come down elsewhere and slide onto it (onEnter / onExit);
  // a pop-it bubble, a key of a keyboard.
  bool takesSlideIn = false;

  static constexpr float kTapSeconds = 0.26f;

  FingerEvent onPress;    // a finger came down on it
  FingerEvent onHold;     // every frame that finger stays down, from the press on
  FingerEvent onDrag;     // that finger moved (wherever it is now: see ToyFinger::onObject)
  FingerEvent onRelease;  // that finger lifted (or was canceled: see ToyFinger::canceled)
  FingerEvent onTap;      // it lifted over it within kTapSeconds, hardly moved (after onRelease)
  FingerEvent onEnter;    // a held finger arrived over it (also right after onPress)
  FingerEvent onExit;     // a held finger left it or lifted over it

  int fingersDown() const { return down_; }

  // Called by the session only.
  void notePress() { ++down_; }
  void noteRelease() {
    if (down_ > 0) --down_;
  }

 private:
  int down_ = 0;
};

}  // namespace calmora
