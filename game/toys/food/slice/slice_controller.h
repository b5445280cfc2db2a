#pragma once
// The slicing board: serves a food chosen at random from its templates at the start, slides it
// from `posStart` to `posTarget` under the knife, and serves the next when one is finished.
// Shows the tutorial hint while the hub is not paused.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class SliceController : public eng::Component {
  ENG_COMPONENT(SliceController)
 public:
  ToyPlay* play = nullptr;
  std::vector<eng::Ref<eng::GameObject>> sliceItems;  // inactive templates
  eng::Ref<eng::Transform> posStart, posTarget;
  eng::Ref<eng::Transform> knife, knifeStart, knifeEnd;
  eng::Ref<eng::GameObject> tutCut;
  eng::Ref<eng::GameObject> itemCut;

  void start() override { InitGame(); }
  void update() override;
  void InitGame();
  // The food's own end: counted, then another is served a second later.
  void Finished();
};

}  // namespace calmora
