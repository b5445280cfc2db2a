#pragma once

namespace calmora {

struct ToyBuild;
void buildCrusher(ToyBuild& toy);

}  // namespace calmora
