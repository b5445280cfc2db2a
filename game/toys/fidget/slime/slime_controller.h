#pragma once
// The slime toy's controller: the chosen design is the slime material's texture, the time-based
// model offer runs unless paused, and every finger coming down on the slime counts a squish.
#include "engine/render/texture2d.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class SlimeController : public eng::Component {
  ENG_COMPONENT(SlimeController)
 public:
  ToyPlay* play = nullptr;
  std::vector<std::shared_ptr<eng::Texture2D>> texture2Ds;
  std::shared_ptr<eng::Material> material;
  eng::Ref<eng::Transform> slime;

  void OnEarned(int id);
  int design() const { return design_; }

  void update() override;

 private:
  int design_ = -1;
};

}  // namespace calmora
