/*
 * Builds the definition on the first call and returns that same object afterwards.
 */
#include "game/toys/food/soap/soap_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& soapDef() {
  static const ToyDef def("SOAP", "food", buildSoap, {"cubes", "layers", "bars"}, /*picker=*/false, registerSoapSounds);
  return def;
}

}  // namespace calmora
