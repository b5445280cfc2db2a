#pragma once

namespace calmora {

struct ToyBuild;

// The lemonade's template (catalogue id NUOCCHANH).
void buildLemonade(ToyBuild& toy);

}  // namespace calmora
