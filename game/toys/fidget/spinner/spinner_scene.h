#pragma once
namespace calmora {

struct ToyBuild;

// The spinner toy's template (catalogue id SPIN).
void buildSpinner(ToyBuild& toy);

}  // namespace calmora
