#pragma once
// The maze: deals a layout from one random upper and one random lower half and puts the ball
// back at the start, at creation and after every goal.
#include "engine/scene/component.h"

#include <vector>

namespace eng {
class Rigidbody2D;
}

namespace calmora {

class MazeMap : public eng::Component {
  ENG_COMPONENT(MazeMap)
 public:
  std::vector<eng::Ref<eng::GameObject>> pezziSopra;
  std::vector<eng::Ref<eng::GameObject>> pezziSotto;
  eng::Ref<eng::Rigidbody2D> pallina;
  eng::Ref<eng::Transform> partenzaPallina;

  void start() override { GeneraPuzzle(); }
  void GeneraPuzzle();
  int upper() const { return upper_; }
  int lower() const { return lower_; }

 private:
  int upper_ = -1, lower_ = -1;
};

}  // namespace calmora
