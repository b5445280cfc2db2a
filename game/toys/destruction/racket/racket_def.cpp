/*
 * Describes the toy to the app: its name, group, scene builder, reported figures and sound
 * registration.
 */
#include "game/toys/destruction/racket/racket_art.h"
#include "game/toys/destruction/racket/racket_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& racketDef() {
  // The figure names must match the keys that the racket and its controller write.
  static const ToyDef def("RACKET", "destruction", buildRacket, {"score", "mosquitoes", "on"}, /*picker=*/false, racket_art::registerSounds);
  return def;
}

}  // namespace calmora
