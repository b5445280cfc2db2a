#pragma once

namespace calmora {

struct ToyBuild;
void buildKeyboard(ToyBuild& toy);

}  // namespace calmora
