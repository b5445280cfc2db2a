#pragma once
// One water tap, turned by dragging a finger up or down after pressing it: below where the
// finger started it opens, above it closes, at 400 degrees a second, between its stops at 5
// and 350 degrees. How open it is (`val`, 0 closed at 5 degrees to 1 at 350) sets the volume of
// its running water and the stream's width. Two fingers on the screen never turn it.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

namespace eng {
class AudioSource;
}

namespace calmora {

class ToyPlay;
struct ToyFinger;

class ValveRotation : public eng::Component {
  ENG_COMPONENT(ValveRotation)
 public:
  static constexpr float kClosed = 5, kOpen = 350;  // degrees
  static constexpr float kSpeed = 400;              // degrees per second of dragging

  ToyPlay* play = nullptr;
  eng::Vec3 startPos;
  eng::Vec3 direction;
  eng::audio::ClipPtr audios;         // the running water, a loop played at volume val
  eng::Ref<eng::GameObject> tut;
  eng::Ref<eng::Transform> handle;   // what turns (the tap's own transform unless set)
  eng::Ref<eng::Transform> stream;   // the water falling from the spout, scaled by val
  float val = 0;
  bool isMove = false;
  int countAngles = 0;

  void start() override;
  void update() override;
  // The finger's start is where it came down on the tap, also when a second finger was on the
  // screen then.
  void Press(const ToyFinger& finger);
  void Release(const ToyFinger&) { isMove = false; }

  float angle() const { return angle_; }
  // `angle` turned by `delta` degrees, held between the stops; `stopped` tells whether a stop
  // ended the turn.
  static float turned(float angle, float delta, bool& stopped);
  static float openness(float angle) { return (angle - kClosed) / (kOpen - kClosed); }

 private:
  void apply();
  float angle_ = kClosed;
  bool atStop_ = true;  // resting against a stop: the buzz came when it got there
  eng::Ref<eng::AudioSource> water_;
};

}  // namespace calmora
