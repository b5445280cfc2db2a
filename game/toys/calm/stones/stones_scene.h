#pragma once

namespace calmora {

struct ToyBuild;

// The meditation stones' template (catalogue id XEPDA).
void buildStones(ToyBuild& toy);

}  // namespace calmora
