#pragma once
// Keeps a toy whose many parts knock at once (balls in a box, chimes) from buzzing the phone
// more than once every `interval` seconds: a pile of impacts in one moment is one pulse.
#include "engine/scene/component.h"

namespace calmora {

class BuzzGate : public eng::Component {
  ENG_COMPONENT(BuzzGate)
 public:
  float interval = 0.1f;
  // Whether a pulse may go now; takes the slot when it may.
  bool take();

 private:
  double last_ = -1e9;
};

}  // namespace calmora
