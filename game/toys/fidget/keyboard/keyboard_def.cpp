/*
 * Hands out the keyboard's definition, built once, naming the figures that KeyBoard records.
 */
#include "game/toys/fidget/keyboard/keyboard_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& keyboardDef() {
  static const ToyDef def("KEYBOARD", "fidget", buildKeyboard, {"keys", "deletes", "design"}, /*picker=*/true);
  return def;
}

}  // namespace calmora
