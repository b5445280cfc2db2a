#pragma once
#include "engine/scene/game_object.h"

namespace calmora {

// The bamboo chimes' template (catalogue id BAMBOO).
void buildBamboo(eng::GameObject& root);

}  // namespace calmora
