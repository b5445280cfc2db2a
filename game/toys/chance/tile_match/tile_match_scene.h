#pragma once
// Builds the tile match scene ("Scene/TILEMATCH"): camera and light, the tray, 18 tiles named
// "Tile0" to "Tile17" (tiles 2k and 2k + 1 show the same picture), the move counter and the
// relax meter.
namespace calmora {

struct ToyBuild;

void buildTileMatch(ToyBuild& toy);

}  // namespace calmora
