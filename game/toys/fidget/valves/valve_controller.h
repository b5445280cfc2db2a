#pragma once
// The taps' designs: a chosen design gives every tap its metal, and the time-based model offer
// runs while the toy is not paused.
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class MeshRenderer;
}  // namespace eng

namespace calmora {

class ToyPlay;

class ValveController : public eng::Component {
  ENG_COMPONENT(ValveController)
 public:
  ToyPlay* play = nullptr;
  std::vector<std::shared_ptr<eng::Material>> sprites;  // per design, the taps' metal
  std::vector<eng::Ref<eng::MeshRenderer>> valves;       // the metal parts of every tap
  int design = 0;

  void update() override;
  void ShowDesign(int id);
};

}  // namespace calmora
