#pragma once

namespace calmora {

struct ToyBuild;

// The hoop shooting scene under `root`.
void buildBallShoot(ToyBuild& toy);

}  // namespace calmora
