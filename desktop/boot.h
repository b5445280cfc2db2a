#pragma once
// Builds the game inside a fresh engine. The game fills this in; until then the program boots
// an empty scene.
namespace eng {
class Engine;
}

namespace calmora {
void bootGame(eng::Engine& engine);
}
