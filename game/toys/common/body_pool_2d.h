#pragma once
// Copies of a small 2D body made once and used in turn, so spawning one every frame makes and
// frees nothing. A copy out of play waits kinematic and still on a shelf far out of sight (it
// stays in the physics world: taking a body out and back in would rebuild it), its children
// (what it draws) hidden. When every copy is in play, the one taken longest ago is used again.
#include "engine/core/math/vec2.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

class BodyPool2D {
 public:
  // `count` active copies of `source` (which holds a Rigidbody2D) under `parent`, spaced along
  // a shelf that starts at world `shelf`.
  void fill(const eng::GameObject& source, eng::Transform& parent, int count, eng::Vec2 shelf);
  // A copy made dynamic and placed at `position` with no rotation, still; none when empty.
  eng::GameObject* take(eng::Vec2 position);
  void park(eng::GameObject& copy);
  void parkAll();
  bool inPlay(const eng::GameObject& copy) const;
  int inPlayCount() const;
  int size() const { return static_cast<int>(copies_.size()); }
  const std::vector<eng::Ref<eng::GameObject>>& copies() const { return copies_; }

 private:
  void place(size_t i, eng::Vec2 at, bool dynamic);
  std::vector<eng::Ref<eng::GameObject>> copies_;
  std::vector<eng::Vec2> slots_;
  std::vector<bool> inPlay_;
  std::vector<std::uint64_t> stamp_;  // when each copy was last taken or parked
  std::uint64_t clock_ = 0;
};

}  // namespace calmora
