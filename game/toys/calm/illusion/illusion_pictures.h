#pragma once
// The illusion's pictures: spirals and rings that seem to flow inward or outward as they turn,
// painted once per run.
#include <memory>
#include <vector>

namespace eng {
class Sprite;
}

namespace calmora::illusion_pictures {

// Round pictures, 5.12 units across.
const std::vector<std::shared_ptr<eng::Sprite>>& all();

}  // namespace calmora::illusion_pictures
