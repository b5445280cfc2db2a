#pragma once
// Impact sounds of a physical object: a hard enough 3D collision plays one of its clips at a
// loudness that follows the impact speed, raises the relax meter and vibrates.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <vector>

namespace calmora {

class SuonoOnCollision : public eng::Component {
  ENG_COMPONENT(SuonoOnCollision)
 public:
  std::vector<eng::audio::ClipPtr> suoni;
  float sogliaRumore = 0;  // impacts must be faster than this
  float randomPitch = 0.28f;
  bool vibrazione = true;

  void onCollisionEnter(const eng::Collision3D& collision) override;
};

}  // namespace calmora
