#pragma once
// The crocodile models: one colour scheme each, the cartoon crocodile built from rounded
// shapes (its first child is what a drag turns), and the picker's pictures.
#include "engine/render/sprite.h"

#include <memory>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

class CrocodileController;
class ToyPlay;

namespace crocodile_models {

inline constexpr int kModels = 4;
inline constexpr int kTeeth = 12;

std::shared_ptr<eng::Sprite> picture(int model);
// An inactive template under `parent`, reset by `reset` once a game is over.
eng::GameObject& build(eng::Transform& parent, int model, CrocodileController& controller, eng::GameObject& reset,
                       ToyPlay& play);

}  // namespace crocodile_models
}  // namespace calmora
