#pragma once
namespace calmora {

struct ToyBuild;

// The vegetable chopping board's template (catalogue id CHATCU).
void buildCarrot(ToyBuild& toy);

}  // namespace calmora
