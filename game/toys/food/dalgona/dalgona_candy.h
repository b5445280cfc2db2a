#pragma once
// The candy's making: the pressed star, the chunks of honeycomb round it and the picture they
// share. The disc is cut along the star's outline and along a line from each star point out to
// the rim, so each chunk fills one notch between two points and is held by the outline there.
#include "engine/core/math/vec2.h"
#include "engine/render/mesh.h"

#include <memory>
#include <vector>

namespace eng {
class Texture2D;
}

namespace calmora::dalgona {

constexpr float kCandy = 2.6f;  // the disc's radius
constexpr float kStar = 1.6f;   // the star's points
constexpr int kCells = 5;       // one chunk per notch
constexpr int kPieces = 48;     // outline pieces round the star

// The star's ten corners, a point first and straight up, then anticlockwise.
std::vector<eng::Vec2> starOutline();
// A point `t` (0..1) of the way round the star's outline, and the outline's direction there.
eng::Vec2 alongOutline(float t, eng::Vec2* direction = nullptr);
// The chunk an outline piece at `t` holds: the notch whose two edges it lies on.
int cellAt(float t);
// Flat meshes, their picture mapped from the disc's own place (so chunks and star join up).
eng::Mesh starMesh();
eng::Mesh cellMesh(int cell);
// The honeycomb picture of the whole disc, amber with its bubbles.
std::shared_ptr<eng::Texture2D> honeycomb();

}  // namespace calmora::dalgona
