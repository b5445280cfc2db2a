#pragma once

namespace calmora {

struct ToyBuild;

// The shake cup game's template (catalogue id CUPSHAKE).
void buildCupShake(ToyBuild& toy);

}  // namespace calmora
