#pragma once
// A sprite flip-book: shows the next frame every `velocita` seconds, forever.
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite.h"
#include "engine/sched/routine.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace calmora {

class SpriteSheet : public eng::Component {
  ENG_COMPONENT(SpriteSheet)
 public:
  std::vector<std::shared_ptr<eng::Sprite>> sprites;
  int index = 0;
  float velocita = 0;  // seconds per frame
  eng::Ref<eng::SpriteRenderer> spriteRenderer;

  void start() override;

 private:
  eng::Routine anima();
};

}  // namespace calmora
