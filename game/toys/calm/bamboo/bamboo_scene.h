#pragma once
namespace calmora {

struct ToyBuild;

// The bamboo chimes' template (catalogue id BAMBOO).
void buildBamboo(ToyBuild& toy);

}  // namespace calmora
