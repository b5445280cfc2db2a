#pragma once
// How the player turns the cube: a drag across its body turns it a quarter turn toward the drag,
// so that each face and its control can be brought round.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/quat.h"
#include "engine/scene/component.h"
#include "game/input/toy_finger.h"

namespace calmora {

class ToyPlay;

class CubeTurner : public eng::Component {
  ENG_COMPONENT(CubeTurner)
 public:
  // The three-quarter view the cube is shown in; every turn keeps a face square to it.
  eng::Quat view = eng::Quat::identity();
  float turnSeconds = 0.45f;
  float dragThreshold = 0.04f;  // viewport units before a drag turns the cube
  float followDegrees = 22;     // how far the cube leans with a drag before it turns
  int turns = 0;
  eng::audio::ClipPtr turnSound;
  ToyPlay* play = nullptr;

  void start() override;
  // Wired to the body's ToyTouch.
  void Press(const ToyFinger& finger);
  void Drag(const ToyFinger& finger);
  void Release(const ToyFinger& finger);
  // A quarter turn: horizontal (-1 left, +1 right) or vertical (-1 down, +1 up).
  void Turn(int horizontal, int vertical);
  eng::Quat target() const { return target_; }

 private:
  eng::Quat leanFor(eng::Vec3 drag) const;
  eng::Quat target_ = eng::Quat::identity();
  bool held_ = false;
};

}  // namespace calmora
