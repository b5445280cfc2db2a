#pragma once
// On each crusher item's body: its first contact starts the controller's breaking sequence.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace calmora {

class CrusherController;

class ItemCrusher : public eng::Component {
  ENG_COMPONENT(ItemCrusher)
 public:
  eng::Ref<CrusherController> crusherController;
  int countBreak = 1;
  std::vector<eng::audio::ClipPtr> clipBreaks;

  void onCollisionEnter(const eng::Collision3D&) override;
};

}  // namespace calmora
