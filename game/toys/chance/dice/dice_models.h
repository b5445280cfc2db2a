#pragma once
// The dice models: a body colour and finish, the pips' colour, and the picture of a face for
// the picker. Each model is a pair of rounded dice with sunken pips and one marker per face.
#include "engine/core/math/color.h"
#include "engine/render/sprite.h"

#include <memory>
#include <span>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

class BuzzGate;
class ToyPlay;

namespace dice_models {

inline constexpr float kEdge = 0.72f;

struct Look {
  const char* name;
  eng::Color body, pip, one;  // `one`: the single pip of face 1
  float gloss;
  bool clear;                 // see-through, as a casino die
};

std::span<const Look> looks();
std::shared_ptr<eng::Sprite> picture(const Look& look);

// An inactive template "Pair<i>" under `parent`: children "Die0" and "Die1" with their bodies,
// markers "Face1".."Face6", rattle triggers and Dice components.
eng::GameObject& buildPair(eng::Transform& parent, int index, ToyPlay& play, BuzzGate& gate);

}  // namespace dice_models
}  // namespace calmora
