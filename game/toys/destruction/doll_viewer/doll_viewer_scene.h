/*
 * Declares the doll viewer's scene builder; ToyBuild needs no full definition here.
 */
#pragma once

namespace calmora {

struct ToyBuild;
void buildDollViewer(ToyBuild& toy);

}  // namespace calmora
