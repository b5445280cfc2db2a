#pragma once

namespace calmora {

struct ToyBuild;

// The salt shaker's template (catalogue id GIAVI).
void buildSaltShaker(ToyBuild& toy);

}  // namespace calmora
