#pragma once
// Builds the game inside a fresh engine: registers its templates and pictures, creates the hub,
// and adds its script commands and report state.
namespace eng {
class Engine;
}

namespace calmora {

void bootGame(eng::Engine& engine);

}  // namespace calmora
