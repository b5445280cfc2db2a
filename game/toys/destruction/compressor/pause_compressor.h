#pragma once
// The low zone of the plate's travel: `isCompress` while the plate is within it.
#include "engine/scene/component.h"

namespace calmora {

class PauseCompressor : public eng::Component {
  ENG_COMPONENT(PauseCompressor)
 public:
  float top = 0;  // world height: a plate whose underside is below this is low
  bool isCompress = false;
};

}  // namespace calmora
