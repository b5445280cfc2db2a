#pragma once
// The run report's "carousel": the id of the card in the carousel's centre.
namespace eng {
class Engine;
}

namespace calmora {

void addCarouselReport(eng::Engine& engine);

}  // namespace calmora
