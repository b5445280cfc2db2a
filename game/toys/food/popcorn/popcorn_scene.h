#pragma once
namespace calmora {

struct ToyBuild;

// The popcorn's template (catalogue id POPCORN).
void buildPopcorn(ToyBuild& toy);

}  // namespace calmora
