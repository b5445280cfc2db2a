#pragma once
// Presses every touch into the MeshDeformer it first lands on, with the squish sound, a buzz
// and the relax meter while pressing.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/input/mesh_deformer.h"

namespace calmora {

class MeshDeformerInput : public eng::Component {
  ENG_COMPONENT(MeshDeformerInput)
 public:
  float force = 10;
  float forceOffset = 0.1f;
  eng::Ref<MeshDeformer> deformer;  // found by the first hit
  eng::audio::ClipPtr audioClippo;
  bool isPlayClipMove = false;
  bool isVibrate = false;
  float timeCountRelax = 0;
  float timeRelax = 0.5f;

  void update() override;
  void onDestroy() override;

 private:
  float vibrationBlock_ = 0;  // seconds left before the next buzz
};

}  // namespace calmora
