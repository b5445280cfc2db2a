#pragma once

namespace calmora {

struct ToyBuild;
void buildStone(ToyBuild& toy);

}  // namespace calmora
