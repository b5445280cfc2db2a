#pragma once
// The bags: a stitched leather bag with bands top and bottom, hung by four straps from a chain
// on a swivel under the ceiling hook. One look per design, with its picker tile.
#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace calmora::sandbags {

struct BagLook {
  eng::Color leather, band, patch;
};

constexpr float kChain = 0.8f;    // from the swivel to the bag's top
constexpr float kHeight = 2.3f;   // of the bag
constexpr float kRadius = 0.55f;

const std::vector<BagLook>& looks();
// The bag template under parent, its swivel at `pivot`, its shadow on the floor at `floorY`; the bag's own object is "Sandbag" with
// its `BoxingItem`, the part a finger punches "BagBody".
eng::GameObject& buildBag(eng::Transform& parent, const char* name, eng::Vec3 pivot, float floorY,
                          const BagLook& look);
std::shared_ptr<eng::Sprite> picture(const BagLook& look);

}  // namespace calmora::sandbags
