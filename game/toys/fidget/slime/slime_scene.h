#pragma once

namespace calmora {

struct ToyBuild;
void buildSlime(ToyBuild& toy);

}  // namespace calmora
