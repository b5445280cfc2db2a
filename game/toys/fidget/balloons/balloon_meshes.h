#pragma once
// The balloon toy's meshes. The balloon is one surface of revolution, deflated in its base
// vertices, with one blend shape per balloon shape (weight 100 = full size). The pump's barrel
// has one blend shape, the plunger travel, that squats and swells it as the air is pushed out.
#include "engine/render/mesh.h"

namespace calmora::balloons {

constexpr float kNeckTop = 0.22f;  // where the neck widens into the body, above the nozzle

// Shapes, in blend-shape order: "Round", "Long", "Pumpkin", "Apple".
eng::Mesh balloonMesh();
// Where a full balloon of that shape has its middle, above the nozzle.
float balloonMiddle(int shape);
// The pump's barrel, standing on its foot at y 0, `height` tall.
eng::Mesh pumpBarrel(float radius, float height);

}  // namespace calmora::balloons
