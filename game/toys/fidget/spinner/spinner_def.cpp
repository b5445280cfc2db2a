/*
 * Builds the spinner's toy definition, with its sound registration, on first call and returns the
 * same object afterwards.
 */
#include "game/toys/fidget/spinner/spinner_scene.h"
#include "game/toys/fidget/spinner/spinner_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& spinnerDef() {
  static const ToyDef def("SPIN", "fidget", buildSpinner, {"turns", "flings", "brakes", "buzzes", "design"}, /*picker=*/true, spinner_sounds::registerSounds);
  return def;
}

}  // namespace calmora
