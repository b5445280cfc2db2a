#pragma once

namespace calmora {

struct ToyBuild;

// The pond's template (catalogue id POND).
void buildPond(ToyBuild& toy);

}  // namespace calmora
