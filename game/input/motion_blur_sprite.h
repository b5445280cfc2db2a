#pragma once
// Bookkeeping for a sprite motion trail: it remembers the last pose and runs per-sample fade
// timers, but nothing creates trail sprites, so it draws nothing.
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace calmora {

class MotionBlurSprite : public eng::Component {
  ENG_COMPONENT(MotionBlurSprite)
 public:
  float tempoScia = 0;  // trail time
  int samples = 5;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  std::shared_ptr<eng::Sprite> sprite;
  eng::Transform* trans = nullptr;
  eng::Ref<eng::GameObject> spriteContainerObj;
  eng::Ref<eng::Transform> spriteContainer;
  eng::Vec3 posizioneVecchia;
  eng::Quat rotazioneVecchia;
  eng::Vec3 scalaVecchia;
  std::vector<bool> isFading;
  std::vector<float> fadeTimers;  // seconds left per sample; below 0: not running
  eng::Ref<eng::GameObject> spinner;  // not used

  void start() override;
  void update() override;
  // Marks sample i as fading for tempoScia seconds.
  void Disattiva(int i);
};

}  // namespace calmora
