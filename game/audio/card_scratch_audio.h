#pragma once
// Scratching sounds of a scratch card: while the finger moves over the card, one of the card's
// scratch clips plays on channel 0 (never cut short) and the relax meter rises.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <vector>

namespace calmora {

// What a scratch card offers the sound component: its scratch clips.
class ScratchSounds {
 public:
  virtual ~ScratchSounds() = default;
  virtual const std::vector<eng::audio::ClipPtr>& scratchSounds() const = 0;
};

class CardScratchAudio : public eng::Component {
  ENG_COMPONENT(CardScratchAudio)
 public:
  eng::Ref<eng::Component> scratch;  // a component that is also ScratchSounds
  bool isMove = false;

  void onPointerEnter() override { isMove = true; }
  void onPointerExit() override { isMove = false; }
  void update() override;
};

}  // namespace calmora
