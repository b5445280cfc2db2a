#pragma once

namespace calmora {

struct ToyBuild;

// The mukbang's template (catalogue id MUKBANG).
void buildMukbang(ToyBuild& toy);

}  // namespace calmora
