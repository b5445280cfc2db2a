#pragma once
// The lemonade's making: the six toppings (their models and 2D bodies), their pictures for the
// strip, and the sounds.
#include "engine/audio/audio_clip.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace calmora::lemonade_art {

constexpr int kToppings = 6;  // ice, lemon, mint, strawberry, striped straw, cherry

// Topping i under parent (the controller puts it away until it is added): a 2D body with its model.
eng::GameObject& buildTopping(eng::Transform& parent, int i, int layer);
std::vector<std::shared_ptr<eng::Sprite>> pictures();

eng::audio::ClipPtr plop();       // a topping dropping into the drink
eng::audio::ClipPtr glassSwap();  // a glass set down on the table

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::lemonade_art
