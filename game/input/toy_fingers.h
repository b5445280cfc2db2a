#pragma once
// The one input path of toys: follows every finger (and the left mouse button) from the frame
// it comes down to the frame it lifts, drops fingers that came down on the interface or while
// the toy was paused, cancels held fingers when a pause begins, and feeds the ToyTouch under
// each finger. Fixed storage: a frame allocates nothing.
#include "engine/scene/ref.h"
#include "game/input/toy_finger.h"

#include <array>
#include <span>

namespace eng {
class Camera;
}

namespace calmora {

class ToyTouch;

class ToyFingers {
 public:
  static constexpr int kMaxFingers = 10;

  // Reads this frame's input. `camera` casts the rays to colliders (none: fingers only).
  void step(float dt, bool paused, eng::Camera* camera);
  // Ends every held finger as canceled (the toy goes away).
  void cancelAll();

  // The fingers the toy may use this frame, in the order they came down; a finger that lifted
  // this frame is reported once more with `ended` set.
  std::span<const ToyFinger> fingers() const { return {visible_.data(), static_cast<size_t>(visibleCount_)}; }

 private:
  struct Track {
    ToyFinger finger;
    bool blocked = false;  // came down on the interface or while paused
    bool seen = false;
    eng::Ref<ToyTouch> owner;  // the ToyTouch it came down on
    eng::Ref<ToyTouch> hover;  // the ToyTouch it is over and has entered
    eng::Ref<eng::Transform> over;  // finger.over, checked: what it was over may be gone since
  };
  struct Reading {
    int id;
    eng::Vec2 position;
    bool ended;
  };

  void read(const Reading& r, float dt, bool paused);
  void hitTest(Track& t, eng::Camera* camera);
  void dispatch(Track& t);
  void finish(Track& t, bool canceled);
  void remove(int index);

  std::array<Track, kMaxFingers> tracks_{};
  int count_ = 0;
  std::array<ToyFinger, kMaxFingers> visible_{};
  int visibleCount_ = 0;
};

}  // namespace calmora
