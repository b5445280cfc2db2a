#pragma once
namespace calmora {

struct ToyBuild;

// The boba tea's template (catalogue id BOBATEA).
void buildBobaTea(ToyBuild& toy);

}  // namespace calmora
