#pragma once

namespace calmora {

struct ToyBuild;
void buildSlice(ToyBuild& toy);

}  // namespace calmora
