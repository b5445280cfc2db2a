/*
 * Declares the punching bag's scene builder; ToyBuild is needed by reference only.
 */
#pragma once

namespace calmora {

struct ToyBuild;
void buildBoxingSandbag(ToyBuild& toy);

}  // namespace calmora
