#pragma once

namespace calmora {

struct ToyBuild;
void buildRagDoll(ToyBuild& toy);

}  // namespace calmora
