#pragma once
// The foods served on the slicing board: a loaf, a layer cake and a swiss roll. Each is one
// outline pushed along its length and cut into slices by the mesh slicer, so every slice shows
// the food's inside on its cut faces (the cap's own material: crumb, sponge layers, a swirl).
// A slice's blend shape "Cut" leans it away from the rest as the knife goes through, 0 to 100.
#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora::slice_foods {

constexpr int kFoods = 3;
constexpr float kSliceWidth = 0.34f;
constexpr int kSlices = 8;

// Food `index` as an inactive template under parent: its root "SliceFood<index>" with a
// `SliceItem`, the moving part "SlicingItem" holding the slices front (-Z) first, each with a
// kinematic body and a box collider.
eng::GameObject& buildFood(eng::Transform& parent, int index);
// The height of food `index` above the board.
float height(int index);

}  // namespace calmora::slice_foods
