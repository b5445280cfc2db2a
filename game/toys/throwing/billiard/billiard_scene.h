#pragma once

namespace calmora {

struct ToyBuild;

// The pool table's scene under `toy.root`.
void buildBilliard(ToyBuild& toy);

}  // namespace calmora
