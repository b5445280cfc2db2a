#pragma once

namespace calmora {

struct ToyBuild;
void buildMoneyGun(ToyBuild& toy);

}  // namespace calmora
