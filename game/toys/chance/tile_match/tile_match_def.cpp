/*
 * Supplies the one shared definition that ties the TILEMATCH id to its builder, two figures and
 * sound registration.
 */
#include "game/toys/chance/tile_match/tile_match_scene.h"
#include "game/toys/chance/tile_match/tile_sounds.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& tileMatchDef() {
  static const ToyDef def("TILEMATCH", "chance", buildTileMatch, {"pairsFound", "gamesFinished"}, /*picker=*/false, tile_match::registerSounds);
  return def;
}

}  // namespace calmora
