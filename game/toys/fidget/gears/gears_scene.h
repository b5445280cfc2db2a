#pragma once

namespace calmora {

struct ToyBuild;

// The gears toy's template (catalogue id GEARS).
void buildGears(ToyBuild& toy);

}  // namespace calmora
