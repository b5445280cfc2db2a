#pragma once
namespace calmora {

struct ToyBuild;

// The bouncing logo's scene: a dark screen, the logo with its 2D body, the four walls round the
// free part of the screen, and the relax meter.
void buildBounceLogo(ToyBuild& toy);

}  // namespace calmora
