/*
 * Holds the live fragments to maxFragments, trimming on each add() and again every frame.
 * Fragments already gone are dropped first, so they do not count towards the limit.
 */
#include "game/toys/common/fragment_ledger.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_ops.h"

#include <algorithm>

namespace calmora {

void FragmentLedger::add(eng::GameObject& fragment) {
  if (alive_.capacity() == 0) alive_.reserve(static_cast<size_t>(maxFragments) * 2);
  alive_.emplace_back(&fragment);
  update();
}

int FragmentLedger::count() const {
  int n = 0;
  for (const auto& f : alive_) n += f.get() != nullptr;
  return n;
}

void FragmentLedger::update() {
  std::erase_if(alive_, [](const eng::Ref<eng::GameObject>& f) { return !f; });
  // With 258 alive and a limit of 256, the two at the front are retired.
  const int over = static_cast<int>(alive_.size()) - maxFragments;
  if (over <= 0) return;
  for (int i = 0; i < over; ++i) {
    eng::GameObject* f = alive_[static_cast<size_t>(i)].get();
    if (!f) continue;
    eng::tween::scale(f->transform(), 0.0f, fadeSeconds);
    f->world().destroy(*f, fadeSeconds);
  }
  // Off the list while still shrinking, so the next update does not retire them again.
  alive_.erase(alive_.begin(), alive_.begin() + over);
}

}  // namespace calmora
