#pragma once
// A glass of water that drips whenever it is knocked: any collision except with what is tagged
// "Hole" plays the drop and raises the relax meter.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace calmora {

class ToyPlay;

class GlassOfWaterController : public eng::Component {
  ENG_COMPONENT(GlassOfWaterController)
 public:
  ToyPlay* play = nullptr;
  eng::audio::ClipPtr drop;

  void onCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace calmora
