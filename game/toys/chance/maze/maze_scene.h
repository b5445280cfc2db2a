#pragma once
namespace calmora {

struct ToyBuild;

// The maze's template (catalogue id MAZE).
void buildMaze(ToyBuild& toy);

}  // namespace calmora
