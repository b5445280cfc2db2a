/*
 * Keeps line objects in one list split by `used_`: those before it are in use, oldest first, and
 * the rest are free. `fill` has to come first, since it stores the template and parent that `make`
 * copies from; until then `take` returns null.
 */
#include "game/toys/common/line_pool.h"

#include "engine/render/components/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace calmora {

void LinePool::fill(eng::GameObject& tmpl, eng::Transform& parent, int count, int points, WhenFull whenFull) {
  template_ = &tmpl;
  parent_ = &parent;
  points_ = points;
  whenFull_ = whenFull;
  // Room for twice the count, so a growing pool can double before the list moves; a negative count
  // reserves nothing.
  lines_.reserve(static_cast<std::size_t>(std::max(count, 0)) * 2);
  for (int i = 0; i < count; ++i)
    if (eng::LineRenderer* l = make()) lines_.emplace_back(l);
}

eng::LineRenderer* LinePool::make() {
  eng::GameObject* tmpl = template_.get();
  eng::Transform* parent = parent_.get();
  if (!tmpl || !parent) return nullptr;
  eng::GameObject& o = tmpl->world().instantiate(*tmpl, parent);
  o.setActive(true);
  auto* line = o.getComponent<eng::LineRenderer>();
  if (line) {
    line->setPositionCount(0);
    line->reservePoints(points_);
  }
  return line;
}

eng::LineRenderer* LinePool::take() {
  eng::LineRenderer* line = nullptr;
  if (used_ < size()) {
    line = lines_[static_cast<std::size_t>(used_++)].get();
  } else if (whenFull_ == WhenFull::Grow || lines_.empty()) {
    line = make();
    if (!line) return nullptr;
    // Reached only with no free line left, so adding at the end keeps the used ones in front.
    lines_.emplace_back(line);
    ++used_;
  } else {
    // The oldest goes to the back as the newest.
    std::rotate(lines_.begin(), lines_.begin() + 1, lines_.end());
    // With A, B, C all in use, the list is now B, C, A and A is handed out again; `used_` stays 3.
    line = lines_.back().get();
  }
  if (line) line->setPositionCount(0);
  return line;
}

void LinePool::clear() {
  for (auto& l : lines_)
    if (eng::LineRenderer* line = l.get()) line->setPositionCount(0);
  used_ = 0;
}

eng::LineRenderer* LinePool::at(int i) const {
  return i >= 0 && i < used_ ? lines_[static_cast<std::size_t>(i)].get() : nullptr;
}

}  // namespace calmora
