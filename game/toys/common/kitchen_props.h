#pragma once
// Kitchen pieces the food toys share: a chef's knife and the grained wood of boards and tables.
#include "engine/core/math/color.h"

#include <cstdint>
#include <memory>

namespace eng {
class GameObject;
class Material;
class Transform;
}  // namespace eng

namespace calmora::kitchen {

// A chef's knife under parent ("Knife"): its edge along local X at y = 0, the blade in the XY
// plane, the handle toward -X.
eng::GameObject& chefKnife(eng::Transform& parent);
// Wood with a soft grain running along the texture's v, between two tones.
std::shared_ptr<eng::Material> woodGrain(eng::Color a, eng::Color b, std::uint32_t seed);

}  // namespace calmora::kitchen
