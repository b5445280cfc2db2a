/*
 * Builds, on the first call, the one definition that ties the toy's scene, figure names and sounds
 * together.
 */
#include "game/toys/chance/slot_machine/slot_machine_scene.h"
#include "game/toys/chance/slot_machine/slot_machine_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& slotMachineDef() {
  static const ToyDef def("SLOTMACHINE", "chance", buildSlotMachine, {"pulls", "spins"}, /*picker=*/false, slot_machine_sounds::registerSounds);
  return def;
}

}  // namespace calmora
