#pragma once
// Copies of a thrown thing made once and used in turn, so a throw makes and frees nothing: a
// copy not in play rests on a shelf out of sight (its bodies keep their place in the physics
// world, where taking them out and back in would rebuild them).
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

class ThrowPool {
 public:
  // `count` active copies of `source` under `parent`, resting side by side on a shelf at `shelf`.
  void fill(const eng::GameObject& source, eng::Transform& parent, int count, eng::Vec3 shelf);
  // The copy parked longest, placed at the pose with every body in it still; none when every
  // copy is in play.
  eng::GameObject* take(eng::Vec3 position, eng::Quat rotation);
  // Back onto the shelf, still.
  void park(eng::GameObject& copy);
  // Each take starts a new turn of that copy: a delayed put-away names the turn it was for, so
  // it leaves alone a copy taken again meanwhile.
  unsigned turn(const eng::GameObject& copy) const;
  void park(eng::GameObject& copy, unsigned turn);
  void parkAll();
  bool inPlay(const eng::GameObject& copy) const;
  int inPlayCount() const;
  const std::vector<eng::Ref<eng::GameObject>>& copies() const { return copies_; }

 private:
  static void still(eng::GameObject& copy);
  std::vector<eng::Ref<eng::GameObject>> copies_;
  std::vector<eng::Vec3> slots_;
  std::vector<unsigned> parkedAt_;  // 0: in play; otherwise the order it was parked in
  std::vector<unsigned> turns_;
  unsigned parkCount_ = 0;
};

}  // namespace calmora
