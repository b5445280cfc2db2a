#pragma once
// What the darts toy is made of: the painted board face (drawn to the scoring's own sector and
// ring table, so what the eye sees is what scores) and the feathered dart.
#include <memory>

namespace eng {
class GameObject;
class Texture2D;
class Transform;
}  // namespace eng

namespace calmora::darts_look {

// World radius the board face's picture covers (the number ring reaches it).
constexpr float kFaceRadius = 2.45f;

// The board's face, kFaceRadius wide from its centre to its edge.
std::shared_ptr<eng::Texture2D> boardFace();

// A dart under `parent` with its point at the parent's origin and its body along -z; returns
// the model's root.
eng::GameObject& dartModel(eng::Transform& parent);

}  // namespace calmora::darts_look
