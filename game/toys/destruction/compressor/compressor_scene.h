/*
 * Declares the function that builds the press scene into a ToyBuild.
 */
#pragma once

namespace calmora {

struct ToyBuild;
void buildCompressor(ToyBuild& toy);

}  // namespace calmora
