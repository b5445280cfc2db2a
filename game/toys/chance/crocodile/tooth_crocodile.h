#pragma once
// One tooth of the crocodile: a press pushes its crown into the gum (the collider stays where
// the tooth stood, so a second tap there is not taken by the tooth behind); the one tooth
// marked `isOver` snaps the jaw shut.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/input/toy_finger.h"

namespace calmora {

class ModelCrocodile;
class ToyPlay;

class ToothCrocodile : public eng::Component {
  ENG_COMPONENT(ToothCrocodile)
 public:
  float yDeep = -0.14f;   // added to the local height when pressed
  float timeDeep = 0.2f;
  bool isOver = false;
  eng::Ref<ModelCrocodile> modelCrocodile;
  eng::audio::ClipPtr clickClip;
  eng::Ref<eng::Transform> crown;  // what sinks
  bool isDown = false;
  ToyPlay* play = nullptr;

  void start() override;
  void update() override;
  void Press(const ToyFinger&);

 private:
  float upY_ = 0, sinking_ = -1;  // seconds into the press, -1 when not moving
};

}  // namespace calmora
