#pragma once
#include "engine/scene/game_object.h"

namespace calmora {

// The bouncing balls' template (catalogue id BOUNCEBALLS).
void buildBounceBalls(eng::GameObject& root);

}  // namespace calmora
