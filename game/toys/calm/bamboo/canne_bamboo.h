#pragma once
// One hanging bamboo stick: a knock faster than `noiseThreshold` sounds its note (louder the
// harder it hits), buzzes and raises the relax meter.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace calmora {

class BuzzGate;
class ToyPlay;

class CanneBamboo : public eng::Component {
  ENG_COMPONENT(CanneBamboo)
 public:
  ToyPlay* play = nullptr;
  float randomPitch = 0.28f;
  float noiseThreshold = 0.2f;
  eng::audio::ClipPtr sound;
  eng::Ref<BuzzGate> gate;  // shared by the tubes: knocks in one moment make one buzz

  void onCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace calmora
