#pragma once
namespace calmora {

struct ToyBuild;

// The bubbles toy's template (catalogue id BUBBLES).
void buildBubbles(ToyBuild& toy);

}  // namespace calmora
