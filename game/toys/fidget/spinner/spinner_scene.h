#pragma once
#include "engine/scene/game_object.h"

namespace calmora {

// The spinner toy's template (catalogue id SPIN).
void buildSpinner(eng::GameObject& root);

}  // namespace calmora
