/*
 * Feeds kernels to the pot and decides which buttons show before cooking. AddCorn() loads a
 * countdown that update() works off by taking one pooled kernel a frame; Landed() raises the bed
 * and queues the kernel, and the next update() parks it for reuse. The handful count in corns
 * drives the cook and add buttons, and CookCorn sets it back to zero between batches.
 */
#include "game/toys/food/popcorn/popcorn.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>

namespace calmora {
namespace {
constexpr float kDropY = 2;
}

void Popcorn::fillPools(int perLook) {
  pools_.resize(corn.size());
  landed_.reserve(corn.size() * static_cast<size_t>(perLook));
  for (size_t i = 0; i < corn.size(); ++i)
    if (eng::GameObject* t = corn[i].get())
      pools_[i].fill(*t, transform(), perLook, {-200.0f - 60.0f * static_cast<float>(i), -80});
}

void Popcorn::start() {
  EmptyBed();
  corns = 0;
  timeSp = 0;
  if (auto* b = buttonAdd.get()) b->setActive(true);
  if (auto* b = buttonCook.get()) b->setActive(false);
  if (auto* b = buttonRs.get()) b->setActive(false);
}

void Popcorn::AddCorn() {
  ++corns;
  // Set, not added: a press with 4 kernels still to drop leaves 10 to come, not 14.
  timeSp = kPerHandful;
  if (corns > kCookFrom)
    if (auto* b = buttonCook.get()) b->setActive(true);
  if (play) {
    play->relax();
    play->figures().add("handfuls");
  }
}

void Popcorn::dropKernel() {
  if (index < 0 || index >= static_cast<int>(pools_.size())) index = 0;
  if (pools_.empty()) return;
  pools_[static_cast<size_t>(index)].take({spawnPosX, kDropY});
}

void Popcorn::update() {
  // Kernels that reached the pot last step go back on their shelf.
  for (auto& k : landed_)
    if (eng::GameObject* o = k.get())
      for (auto& pool : pools_)
        if (pool.inPlay(*o)) pool.park(*o);
  landed_.clear();

  if (play && play->paused()) return;
  if (timeSp > 0) {
    dropKernel();
    --timeSp;
    // Look and position are drawn for the next kernel; the first one after the scene starts uses
    // the values already there.
    index = corn.empty() ? 0 : eng::Random::global().range(0, static_cast<int>(corn.size()));
    spawnPosX = eng::Random::global().range(-1.0f, 1.0f);
  }
  if (corns > kMostHandfuls)
    if (auto* b = buttonAdd.get(); b && b->activeSelf()) b->setActive(false);
}

bool Popcorn::inPlay(const eng::GameObject& kernel) const {
  for (const auto& pool : pools_)
    if (pool.inPlay(kernel)) return true;
  return false;
}

void Popcorn::Landed(eng::GameObject& kernel) {
  // A landed kernel stays in play until the next update(), so a second touch before then must not
  // count twice.
  for (auto& k : landed_)
    if (k.get() == &kernel) return;
  landed_.emplace_back(&kernel);
  if (play) play->figures().add("kernels");
  if (eng::Transform* b = bed.get()) {
    ++inPot_;
    b->gameObject().setActive(true);
    eng::Vec3 p = b->localPosition();
    // With the default values 10 kernels put the bed at 0.1 + 0.2 = 0.3, and from 45 on it stays
    // at 1.0.
    p.y = bedFloor + std::min(bedMost, bedRise * static_cast<float>(inPot_));
    b->setLocalPosition(p);
  }
}

void Popcorn::EmptyBed() {
  inPot_ = 0;
  if (eng::Transform* b = bed.get()) b->gameObject().setActive(false);
}

int Popcorn::kernelsFalling() const {
  int n = 0;
  for (const auto& pool : pools_) n += pool.inPlayCount();
  // Landed kernels still count as in play until update() parks them.
  return n - static_cast<int>(landed_.size());
}

}  // namespace calmora
