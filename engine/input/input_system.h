#pragma once
// Turns raw backend input into one snapshot per frame, taken at the input phase before any game
// code runs: touch phases, the primary pointer, mouse buttons, keys and sensors.
//
// Phase rules: a touch starts with Began and ends with Ended or Canceled in a later frame,
// never the same one (an up that arrives in the Began frame is held back a frame). In between
// it is Moved when its pixel position changed, else Stationary. The Ended frame still lists it.
// Mouse buttons and keys follow the same rule: a press and release within one frame read as
// down in that frame and up in the next.
#include "engine/input/input_backend.h"
#include "engine/input/touch.h"
#include "engine/loop/context.h"

#include <array>
#include <bitset>
#include <vector>

namespace eng {

class InputSystem final : public ContextSystem {
 public:
  static constexpr int kMouseButtons = 3;  // 0 left, 1 middle, 2 right

  explicit InputSystem(Context& ctx);
  ~InputSystem() override;

  // Not owned; null means no input at all.
  void setBackend(IInputBackend* backend) { backend_ = backend; }
  IInputBackend* backend() const { return backend_; }

  // Takes this frame's snapshot (run by the frame loop at Phase::Input).
  void update(double dt);

  int touchCount() const { return static_cast<int>(visible_.size()); }
  // A copy of touch i (0 is the oldest); a default touch when out of range.
  Touch getTouch(int i) const;

  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool on) { multiTouch_ = on; }
  bool touchSupported() const { return backend_ && backend_->touchSupported(); }
  bool mousePresent() const { return backend_ && backend_->mousePresent(); }

  bool getMouseButton(int b) const { return valid(b) && held_[b]; }
  bool getMouseButtonDown(int b) const { return valid(b) && down_[b]; }
  bool getMouseButtonUp(int b) const { return valid(b) && up_[b]; }
  Vec2 mousePosition() const { return pointer_; }
  Vec2 mouseScrollDelta() const { return scroll_; }

  bool getKey(KeyCode k) const { return keys_.held[index(k)]; }
  bool getKeyDown(KeyCode k) const { return keys_.down[index(k)]; }
  bool getKeyUp(KeyCode k) const { return keys_.up[index(k)]; }
  bool anyKey() const { return keys_.held.any(); }
  bool anyKeyDown() const { return keys_.down.any(); }

  Vec3 acceleration() const { return sensors_.acceleration; }
  void setCompassEnabled(bool on) { compassEnabled_ = on; }
  bool compassEnabled() const { return compassEnabled_; }
  // Degrees clockwise from magnetic north; 0 until the compass is enabled.
  float compassHeading() const { return compassEnabled_ ? sensors_.heading : 0.0f; }

 private:
  struct Record {
    int id;
    Vec2 position, previous;
    TouchPhase phase;
    bool endNext;      // released in its Began frame: Ended (or Canceled) next frame
    bool cancelNext;
    bool suppressed;   // began while multi-touch was off and another finger was down
    int tapCount;
  };
  template <std::size_t N>
  struct Buttons {
    std::bitset<N> held, down, up, deferred;  // deferred: an event for it waits for next frame
  };

  static bool valid(int b) { return b >= 0 && b < kMouseButtons; }
  static std::size_t index(KeyCode k) { return static_cast<std::size_t>(k) < kKeyCount ? static_cast<std::size_t>(k) : 0; }
  Record* find(int id);
  bool finalThisFrame(const Record& r) const;
  bool deferredThisFrame(int id) const;
  void apply(const InputEvent& e);
  void defer(const InputEvent& e);
  template <std::size_t N>
  void press(Buttons<N>& b, std::size_t i, const InputEvent& e);
  template <std::size_t N>
  void release(Buttons<N>& b, std::size_t i, const InputEvent& e);
  void beginTouch(const InputEvent& e);
  void updatePrimary();

  Context& ctx_;
  Context::HandlerId handler_;
  IInputBackend* backend_ = nullptr;
  std::vector<InputEvent> incoming_, carried_, nextCarried_;
  std::vector<int> deferredIds_;
  std::vector<Record> records_;  // in the order fingers went down
  std::vector<Touch> visible_;
  Buttons<kMouseButtons> rawMouse_;
  std::array<bool, kMouseButtons> held_{}, down_{}, up_{};
  Buttons<kKeyCount> keys_;
  Vec2 rawPointer_, pointer_, scroll_;
  SensorState sensors_;
  int primary_ = -1;        // finger id that drives mouse button 0, or -1
  bool primaryDown_ = false, primaryUp_ = false, primaryHeld_ = false;
  bool multiTouch_ = true;
  bool compassEnabled_ = false;
  double now_ = 0;          // unscaled seconds, for tap counting
  double lastTapTime_ = -1e9;
  Vec2 lastTapPos_;
  int lastTapCount_ = 0;
};

}  // namespace eng
