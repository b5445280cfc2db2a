#pragma once
// How the player sees the cube: a drag across its body turns it a quarter turn toward the drag
// (its faces carry different controls), and the camera keeps it whole between the relax meter
// and the design strip on any window shape.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/quat.h"
#include "engine/render/components/camera.h"
#include "engine/scene/component.h"
#include "game/input/tocco.h"

namespace calmora {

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

  void start() override;
  // Wired to the body's touch events.
  void Press(Tocco& tocco);
  void Drag(Tocco& tocco);
  void Release(Tocco& tocco);
  // A quarter turn: horizontal (-1 left, +1 right) or vertical (-1 down, +1 up).
  void Turn(int horizontal, int vertical);
  eng::Quat target() const { return target_; }

 private:
  eng::Quat leanFor(eng::Vec3 drag) const;
  eng::Quat target_ = eng::Quat::identity();
  bool held_ = false;
};

class CubeCameraFit : public eng::Component {
  ENG_COMPONENT(CubeCameraFit)
 public:
  float radius = 3.7f;  // of the cube with its controls, world units
  // Viewport band the cube must stay in (the meter sits above, the designs below).
  float bottom = 0.22f, top = 0.88f, side = 0.05f;

  void start() override { fit(); }
  void postUpdate() override;
  void fit();

 private:
  int width_ = 0, height_ = 0;
};

}  // namespace calmora
