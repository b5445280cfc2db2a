#pragma once
// The pop-it board's meshes. A face is a sheet with a round hole under every bubble, so a popped
// bubble (mirrored through its base) shows as a dimple; the bubble is an open dome drawn from
// both sides; the frame is a round tube along the outline that closes the board's edge.
#include "engine/render/mesh.h"
#include "game/toys/fidget/popit/pop_it_designs.h"

namespace calmora::popit {

// Open dome on the XY plane bulging toward -Z (toward a default camera), base at z = 0.
eng::Mesh bubbleDome(float radius, float height, int segments = 36, int rings = 10);
// The sheet of one face in the XY plane facing -Z, coloured by the bands of the nearest bubble.
eng::Mesh faceSheet(const Design& design);
// The frame: a tube along the outline, centred on z = 0.
eng::Mesh frameRim(const Design& design);

}  // namespace calmora::popit
