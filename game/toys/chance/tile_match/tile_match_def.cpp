#include "game/toys/chance/tile_match/tile_match_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& tileMatchDef() {
  static const ToyDef def("TILEMATCH", "chance", buildTileMatch, {"pairsFound", "gamesFinished"});
  return def;
}

}  // namespace calmora
