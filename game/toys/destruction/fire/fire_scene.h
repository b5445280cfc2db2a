#pragma once

namespace calmora {

struct ToyBuild;
void buildFire(ToyBuild& toy);

}  // namespace calmora
