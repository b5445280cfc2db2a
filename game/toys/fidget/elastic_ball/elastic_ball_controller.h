#pragma once
// The elastic-ball toy's controller: one ball in play (a copy of the chosen design's template)
// hanging on its elastic, the multi-finger drag that pulls it, and the wooden blocks it knocks
// about, which the stack button puts back in their tower.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/common/item_swap.h"

#include <vector>

namespace eng {
class Rigidbody2D;
}

namespace calmora {

class MultiDragRigidbody2D;
class ToyPlay;

class ElasticBallController : public eng::Component {
  ENG_COMPONENT(ElasticBallController)
 public:
  ToyPlay* play = nullptr;
  ItemSwap items;  // the ball designs; the copy in play is "Ball"
  eng::Ref<MultiDragRigidbody2D> drag;
  std::vector<eng::Ref<eng::Rigidbody2D>> blocks;
  eng::audio::ClipPtr stretch, stack;

  void OnEarned(int id);
  // Puts every block back where the tower stood.
  void Restack();
  int design() const { return design_; }
  eng::GameObject* itemSp() const { return items.current(); }

  void start() override;
  void update() override;

 private:
  struct Rest {
    eng::Vec3 position;
    float angle;
  };
  std::vector<Rest> rest_;
  int held_ = 0;
  int design_ = -1;
};

}  // namespace calmora
