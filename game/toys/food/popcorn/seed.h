#pragma once
// A corn kernel: it clinks when it reaches the pot (anything tagged "Metal") and is gone.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace calmora {

class Popcorn;
class ToyPlay;

class Seed : public eng::Component {
  ENG_COMPONENT(Seed)
 public:
  ToyPlay* play = nullptr;
  eng::audio::ClipPtr sound;
  eng::Ref<Popcorn> popcorn;  // takes the kernel back into its pool

  void onCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace calmora
