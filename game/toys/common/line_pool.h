#pragma once
// Lines drawn by a finger, made once and used again: copies of a line template, each with room
// for a whole stroke, kept active with no points (drawing nothing) until taken, so a stroke
// neither makes an object nor grows its buffers while the finger moves. When every line is in
// use, `take` either hands back the oldest (Recycle) or makes one more that stays in the pool
// (Grow: for strokes that must all stay, such as a scratched card's).
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class LinePool {
 public:
  enum class WhenFull { Recycle, Grow };

  // `count` copies of `tmpl` (inactive, with a LineRenderer) under `parent`, each with room for
  // `points` points.
  void fill(eng::GameObject& tmpl, eng::Transform& parent, int count, int points, WhenFull whenFull);
  // A line with no points, the newest in use.
  eng::LineRenderer* take();
  // Every line emptied and free again.
  void clear();
  int inUse() const { return used_; }
  int size() const { return static_cast<int>(lines_.size()); }
  // The lines in use, oldest first.
  eng::LineRenderer* at(int i) const;

 private:
  eng::LineRenderer* make();

  eng::Ref<eng::GameObject> template_;
  eng::Ref<eng::Transform> parent_;
  int points_ = 0;
  WhenFull whenFull_ = WhenFull::Recycle;
  std::vector<eng::Ref<eng::LineRenderer>> lines_;  // the ones in use first, in the order taken
  int used_ = 0;
};

}  // namespace calmora
