/*
 * Finds a finger by its id rather than its list index; position is written only when the result is
 * true.
 */
#include "game/input/multi_drag_settings.h"

#include "engine/input/input.h"

namespace calmora {

bool MultiDragSettings::fingerDown(int fingerId, eng::Vec2& position) {
  for (int i = 0, n = eng::Input::touchCount(); i < n; ++i) {
    eng::Touch t = eng::Input::getTouch(i);
    if (t.fingerId != fingerId) continue;
    if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) return false;
    position = t.position;
    return true;
  }
  return false;
}

}  // namespace calmora
