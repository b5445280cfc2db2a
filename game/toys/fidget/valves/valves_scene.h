#pragma once

namespace calmora {

struct ToyBuild;

// The water taps' template (catalogue id ONGNUOC).
void buildValves(ToyBuild& toy);

}  // namespace calmora
