#pragma once
#include "engine/scene/game_object.h"

namespace calmora {

// The maze's template (catalogue id MAZE).
void buildMaze(eng::GameObject& root);

}  // namespace calmora
