#pragma once
// One crocodile: its upper jaw open at `rotateX`, its row of teeth and, drawn anew with every
// fresh crocodile, the one tooth that snaps the jaw shut.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <vector>

namespace calmora {

class CrocodileController;
class ToothCrocodile;
class ToyPlay;

class ModelCrocodile : public eng::Component {
  ENG_COMPONENT(ModelCrocodile)
 public:
  static constexpr float kSnapSeconds = 0.1f;

  eng::Ref<eng::Transform> Head;
  eng::Ref<eng::GameObject> btnReset;
  float rotateX = -40;
  std::vector<eng::Ref<ToothCrocodile>> toothCrocodiles;
  bool isGameOver = false;
  eng::audio::ClipPtr clipHeadDrop;
  eng::Ref<CrocodileController> controller;
  ToyPlay* play = nullptr;

  void start() override;
  void update() override;
  // The snapping tooth went down.
  void Snap();
  int snappingTooth() const;  // its index, -1 before start

 private:
  float snap_ = -1;  // seconds into the snap, -1 when the jaw is not moving
};

}  // namespace calmora
