#include "game/toys/common/flick_rule.h"

#include "engine/input/input.h"

namespace calmora {

bool FlickReader::anyRelease() {
  for (int i = 0, n = eng::Input::touchCount(); i < n; ++i)
    if (eng::Input::getTouch(i).phase == eng::TouchPhase::Ended) return true;
  return false;
}

}  // namespace calmora
