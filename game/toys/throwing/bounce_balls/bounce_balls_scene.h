#pragma once
namespace calmora {

struct ToyBuild;

// The bouncing balls' template (catalogue id BOUNCEBALLS).
void buildBounceBalls(ToyBuild& toy);

}  // namespace calmora
