#pragma once
namespace calmora {

struct ToyBuild;

// The dripping glass's template (catalogue id GLASSWATER).
void buildGlassWater(ToyBuild& toy);

}  // namespace calmora
