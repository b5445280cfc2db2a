#pragma once
// The can toss's shapes: a crumpled paper ball, an office bin and a desk fan's blade.
#include "engine/render/mesh.h"

namespace calmora::can_toss_mesh {

inline constexpr float kBallRadius = 0.55f;
inline constexpr float kBinHeight = 3.4f;
inline constexpr float kBinTopRadius = 1.45f;
inline constexpr float kBinBaseRadius = 1.15f;

// A sphere pushed in and out at random and drawn with flat facets, as crumpled paper catches light.
eng::Mesh crumpledBall(unsigned seed);
// The bin's wall and rim (outside, rolled rim, inside, floor), standing on y = 0.
eng::Mesh bin();
// One blade of the fan, in the XY plane, its root at the hub.
eng::Mesh fanBlade();

}  // namespace calmora::can_toss_mesh
