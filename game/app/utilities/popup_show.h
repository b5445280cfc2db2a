#pragma once
// Pops its object in each time it is shown: an optional sound, a grow from valueStart to
// valueScale and a fade from clear, both over timeDelay.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

namespace calmora {

class PopupShow : public eng::Component {
  ENG_COMPONENT(PopupShow)
 public:
  float timeDelay = 0.2f;
  eng::audio::ClipPtr showClip;
  eng::Vec3 valueStart{0.8f, 0.8f, 0.8f};
  eng::Vec3 valueScale{1, 1, 1};

  void onCreate() override;
  void onEnable() override;
};

}  // namespace calmora
