#pragma once
// Soft UI shapes painted once into one small texture, so screens built from them batch into few
// draws: a white square, a rounded rectangle and a pill (both sliced), a circle and a blurred
// rounded shadow (sliced).
#include "engine/render/sprite.h"

#include <memory>

namespace eng::ui::shapes {

const std::shared_ptr<Sprite>& white();
const std::shared_ptr<Sprite>& rounded();  // corner radius kRoundedRadius texture pixels
const std::shared_ptr<Sprite>& pill();
const std::shared_ptr<Sprite>& circle();
const std::shared_ptr<Sprite>& shadow();
inline constexpr float kRoundedRadius = 40;
// Multiplier that gives the rounded sprite this corner radius in canvas units.
float radiusMultiplier(float radius);

}  // namespace eng::ui::shapes
