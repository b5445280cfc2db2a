#pragma once
// Condensation on the glass: beads of water on its front, one of which runs down the glass
// whenever it drips and forms again higher up.
#include "engine/scene/component.h"

#include <vector>

namespace calmora {

class ToyPlay;

class WaterBeads : public eng::Component {
  ENG_COMPONENT(WaterBeads)
 public:
  ToyPlay* play = nullptr;
  // Makes the beads on a tumbler `height` tall, `foot` wide at the base and `lip` at the top.
  void build(float foot, float lip, float height);
  void runOne();
  void update() override;
  int running() const;

 private:
  struct Bead {
    eng::Ref<eng::Transform> t;
    float y = 0, size = 1, speed = 0;  // speed 0: resting
    float grow = 1;                    // 0..1 while forming again
  };
  eng::Vec3 onGlass(float y, float angle) const;
  std::vector<Bead> beads_;
  float foot_ = 0, lip_ = 0, height_ = 0;
};

}  // namespace calmora
