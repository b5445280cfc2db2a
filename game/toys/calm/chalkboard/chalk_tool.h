#pragma once
// A tool on the board's ledge: a chalk stick of one colour, or the eraser. A tap takes it up.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Transform;
}

namespace calmora {

class PictureBrush;
struct ToyFinger;

class ChalkTool : public eng::Component {
  ENG_COMPONENT(ChalkTool)
 public:
  eng::Ref<PictureBrush> brush;
  int colour = 0;  // -1: the eraser
  eng::Ref<eng::Transform> marker;  // the ring under the tool in hand

  void Take(const ToyFinger&);
};

}  // namespace calmora
