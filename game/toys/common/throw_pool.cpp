/*
 * Hands out and takes back a fixed set of copies, oldest parked first. The four vectors run in
 * parallel, one index per copy, and `fill` grows them together. `parkCount_` is a rising stamp:
 * `park` writes the next value into `parkedAt_`, and `take` picks the smallest stamp that isn't 0
 * and sets it to 0.
 */
#include "game/toys/common/throw_pool.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace calmora {

namespace {
constexpr float kSlotGap = 4;
}

void ThrowPool::fill(const eng::GameObject& source, eng::Transform& parent, int count, eng::Vec3 shelf) {
  eng::World& world = parent.gameObject().world();
  auto& board = world.createObject("Shelf", &parent);
  // The board is centred under the row: five copies stand at x 0 to 16 from the shelf, so its
  // centre is at 8. Being 1 thick and lowered by 0.5, its upper face is at the shelf's height.
  board.transform().setPosition(shelf + eng::Vec3{kSlotGap * static_cast<float>(count - 1) * 0.5f, -0.5f, 0});
  // Wide enough that whatever a parked copy carries comes to rest on it too.
  board.addComponent<eng::BoxCollider>().setSize({kSlotGap * static_cast<float>(count) + 60, 1, 60});
  for (int i = 0; i < count; ++i) {
    const eng::Vec3 slot = shelf + eng::Vec3{kSlotGap * static_cast<float>(i), 0.05f, 0};
    auto& copy = world.instantiate(source, slot, eng::Quat::identity(), &parent);
    copy.setActive(true);
    copies_.emplace_back(&copy);
    slots_.push_back(slot);
    // Incremented before use, so a parked copy's stamp starts at 1 and can't be mistaken for the 0
    // of one in play.
    parkedAt_.push_back(++parkCount_);
    turns_.push_back(0);
  }
}

eng::GameObject* ThrowPool::take(eng::Vec3 position, eng::Quat rotation) {
  // The size stands for "none found yet"; a copy that has been destroyed is passed over.
  size_t best = copies_.size();
  for (size_t i = 0; i < copies_.size(); ++i)
    if (parkedAt_[i] != 0 && copies_[i] && (best == copies_.size() || parkedAt_[i] < parkedAt_[best])) best = i;
  if (best == copies_.size()) return nullptr;
  eng::GameObject* copy = copies_[best].get();
  parkedAt_[best] = 0;
  ++turns_[best];
  copy->transform().setPosition(position);
  copy->transform().setRotation(rotation);
  still(*copy);
  return copy;
}

void ThrowPool::park(eng::GameObject& copy) {
  for (size_t i = 0; i < copies_.size(); ++i) {
    if (copies_[i].get() != &copy) continue;
    copy.transform().setPosition(slots_[i]);
    copy.transform().setRotation(eng::Quat::identity());
    still(copy);
    // Sends the copy to the back of the queue: with stamps 1, 2, 3, the first copy taken and
    // parked again gets 4, and the next take gives the one stamped 2.
    parkedAt_[i] = ++parkCount_;
  }
}

unsigned ThrowPool::turn(const eng::GameObject& copy) const {
  for (size_t i = 0; i < copies_.size(); ++i)
    if (copies_[i].get() == &copy) return turns_[i];
  // Also the turn of a copy not yet taken. For an object outside the pool a park with turn 0 still
  // does nothing, as `park` finds no match.
  return 0;
}

void ThrowPool::park(eng::GameObject& copy, unsigned turn) {
  if (this->turn(copy) == turn) park(copy);
}

void ThrowPool::parkAll() {
  for (size_t i = 0; i < copies_.size(); ++i)
    if (parkedAt_[i] == 0)
      if (eng::GameObject* c = copies_[i].get()) park(*c);
}

bool ThrowPool::inPlay(const eng::GameObject& copy) const {
  for (size_t i = 0; i < copies_.size(); ++i)
    if (copies_[i].get() == &copy) return parkedAt_[i] == 0;
  return false;
}

int ThrowPool::inPlayCount() const {
  int n = 0;
  for (unsigned p : parkedAt_) n += p == 0;
  return n;
}

void ThrowPool::still(eng::GameObject& copy) {
  if (auto* body = copy.getComponent<eng::Rigidbody>()) {
    body->setVelocity({});
    body->setAngularVelocity({});
  }
}

}  // namespace calmora
