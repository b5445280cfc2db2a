#pragma once
namespace calmora {

struct ToyBuild;

// The fizzy tablet's scene: a tumbler of water on a table, the tablet template, the drinking
// face, the hint, the drink button and the relax meter.
void buildFizzTablet(ToyBuild& toy);

}  // namespace calmora
