#pragma once
// Presses the primary pointer into whatever MeshDeformerNew it is over; the squish sound is an
// audio source switched on while pressing a deformer.
#include "engine/audio/components/audio_source.h"
#include "engine/scene/component.h"

namespace calmora {

class MeshDeformerInputNew : public eng::Component {
  ENG_COMPONENT(MeshDeformerInputNew)
 public:
  float force = 10;
  float forceOffset = 0.1f;
  eng::Ref<eng::AudioSource> audioInput;  // enabled = the squish sound plays
  bool enaVib = false;
  bool isVibrate = false;
  bool isRelax = false;  // not used
  float timeSoundRelax = 0.5f;
  float countSoundPlay = 0;

  void update() override;

 private:
  void setSound(bool on);
  float vibrationBlock_ = 0;
};

}  // namespace calmora
