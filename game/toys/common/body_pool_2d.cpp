/*
 * Hands out reusable 2D bodies kept in four parallel vectors, where one index means the same copy
 * in each. fill() appends to all four, and place() does the moving between shelf and play, so
 * take() and park() only choose an index, set its flag and stamp it. Stamps come from one rising
 * counter, so the smallest belongs to the copy left alone longest. A copy destroyed elsewhere
 * reads as null and is skipped, but keeps its index.
 */
#include "game/toys/common/body_pool_2d.h"

#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace calmora {
namespace {
constexpr float kSlotGap = 1.5f;
}

void BodyPool2D::fill(const eng::GameObject& source, eng::Transform& parent, int count, eng::Vec2 shelf) {
  eng::World& world = parent.gameObject().world();
  copies_.reserve(copies_.size() + static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // With the gap of 1.5, the third copy (i = 2) waits at shelf.x + 3.
    const eng::Vec2 slot = shelf + eng::Vec2{kSlotGap * static_cast<float>(i), 0};
    auto& copy = world.instantiate(source, {slot.x, slot.y, 0}, eng::Quat::identity(), &parent);
    copy.setActive(true);
    copies_.emplace_back(&copy);
    slots_.push_back(slot);
    inPlay_.push_back(false);
    stamp_.push_back(++clock_);
    place(copies_.size() - 1, slot, false);
  }
}

void BodyPool2D::place(size_t i, eng::Vec2 at, bool dynamic) {
  eng::GameObject* copy = copies_[i].get();
  if (!copy) return;
  const eng::Vec3 p = copy->transform().position();
  copy->transform().setPosition({at.x, at.y, p.z});
  copy->transform().setRotation(eng::Quat::identity());
  // What the copy draws hangs below it; a parked copy draws nothing (culling hundreds of
  // far-off pieces every frame is not free).
  for (eng::Transform* child : copy->transform().children()) child->gameObject().setActive(dynamic);
  // The speeds are cleared too, or a reused copy would carry on with the motion of its last use.
  if (auto* body = copy->getComponent<eng::Rigidbody2D>()) {
    body->setKinematic(!dynamic);
    body->setPosition(at);
    body->setRotation(0);
    body->setVelocity({});
    body->setAngularVelocity(0);
  }
}

eng::GameObject* BodyPool2D::take(eng::Vec2 position) {
  // size() stands for "none found yet", and it is still there at the end when the pool is empty or
  // every reference is null.
  size_t best = copies_.size();
  for (size_t i = 0; i < copies_.size(); ++i) {
    if (!copies_[i]) continue;
    // A parked copy always beats one in play; among equals the longest waiting.
    if (best == copies_.size() || (inPlay_[best] && !inPlay_[i]) ||
        (inPlay_[best] == inPlay_[i] && stamp_[i] < stamp_[best]))
      best = i;
  }
  if (best == copies_.size()) return nullptr;
  inPlay_[best] = true;
  // With all in play and stamps 7, 4 and 9, index 1 is reused and gets 10, which puts it last in
  // turn.
  stamp_[best] = ++clock_;
  place(best, position, true);
  return copies_[best].get();
}

void BodyPool2D::park(eng::GameObject& copy) {
  for (size_t i = 0; i < copies_.size(); ++i) {
    if (copies_[i].get() != &copy) continue;
    inPlay_[i] = false;
    // The new stamp sends it behind the copies already parked.
    stamp_[i] = ++clock_;
    place(i, slots_[i], false);
  }
}

void BodyPool2D::parkAll() {
  for (size_t i = 0; i < copies_.size(); ++i)
    if (inPlay_[i])
      if (eng::GameObject* c = copies_[i].get()) park(*c);
}

bool BodyPool2D::inPlay(const eng::GameObject& copy) const {
  for (size_t i = 0; i < copies_.size(); ++i)
    if (copies_[i].get() == &copy) return inPlay_[i];
  return false;
}

int BodyPool2D::inPlayCount() const {
  int n = 0;
  for (bool b : inPlay_) n += b;
  return n;
}

}  // namespace calmora
