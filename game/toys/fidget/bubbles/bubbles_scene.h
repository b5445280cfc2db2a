#pragma once
#include "engine/scene/game_object.h"

namespace calmora {

// The bubbles toy's template (catalogue id BUBBLES).
void buildBubbles(eng::GameObject& root);

}  // namespace calmora
