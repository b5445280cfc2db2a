#pragma once
// A sprite that plays a note when a single finger lands on or slides onto its 2D collider: a
// pulse, the note on channels 0 and 1, a burst of particles at the finger and relax +1. Each
// entry plays once; the finger must leave the key (or lift) before it plays again.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace eng {
class Collider2D;
}

namespace calmora {

class MusicalInstrumentButton : public eng::Component {
  ENG_COMPONENT(MusicalInstrumentButton)
 public:
  float pitch = 1;
  eng::audio::ClipPtr sound;
  eng::Ref<eng::Collider2D> myCollider;
  eng::Ref<eng::GameObject> particle;
  bool vibr = false;

  void update() override;
  void PlayNote();
};

}  // namespace calmora
