#pragma once
#include "engine/scene/game_object.h"

namespace calmora {

// The dripping glass's template (catalogue id GLASSWATER).
void buildGlassWater(eng::GameObject& root);

}  // namespace calmora
