#pragma once
// Builds the fidget cube toy (catalogue id FIDCUBE) under a scene root.
namespace calmora {

struct ToyBuild;

void buildFidgetCube(ToyBuild& toy);

}  // namespace calmora
