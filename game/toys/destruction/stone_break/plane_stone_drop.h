#pragma once
// The ground the stones fall on: it only carries the knock a landing stone makes.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace calmora {

class PlaneStoneDrop : public eng::Component {
  ENG_COMPONENT(PlaneStoneDrop)
 public:
  eng::audio::ClipPtr dropStoneClip;
};

}  // namespace calmora
