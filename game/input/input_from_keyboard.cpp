/*
 * Polls one key per frame and invokes the callback on its press, not while it is held.
 */
#include "game/input/input_from_keyboard.h"

#include "engine/input/input.h"

namespace calmora {

void InputFromKeyboard::update() {
  if (eng::Input::getKeyDown(tasto)) callback.invoke();
}

}  // namespace calmora
