#include "engine/ui/event_trigger.h"

namespace eng::ui {

// Only events with listeners claim the pointer, so a trigger listening to presses alone does
// not stop an enclosing scroll view from taking the drag.
unsigned EventTrigger::uiEventMask() const {
  unsigned m = 0;
  if (onEnter.hasAnyListener()) m |= kUiEnter;
  if (onExit.hasAnyListener()) m |= kUiExit;
  if (onDown.hasAnyListener()) m |= kUiDown;
  if (onUp.hasAnyListener()) m |= kUiUp;
  if (onClick.hasAnyListener()) m |= kUiClick;
  if (onBeginDrag.hasAnyListener() || onDrag.hasAnyListener() || onEndDrag.hasAnyListener())
    m |= kUiBeginDrag | kUiDrag | kUiEndDrag;
  return m;
}

}  // namespace eng::ui
