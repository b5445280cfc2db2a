/*
 * Records the petals' resting poses and rebuilds the flower from them. start and ResetPetals both
 * take the poses through remember, which does so only once for a given petal count, and both
 * finish with GrowPetals. A petal whose object is gone is skipped but keeps its slot, so one index
 * fits petal, posPetal, rotationPetal and visible alike.
 */
#include "game/toys/calm/petals/flower_manager.h"

#include "engine/core/random.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "engine/tween/tweens.h"

namespace calmora {
namespace {

// Grown from nearly flat rather than flat: a petal's collider of no height is no shape.
constexpr eng::Vec3 kBud{0.4f, 0.01f, 0.4f};
constexpr eng::Vec3 kOpen{0.4f, 0.4f, 0.4f};

}  // namespace

void FlowerManager::remember() {
  // Equal sizes mean the poses are already held; reading them again after a pluck would make the
  // place a petal fell to its home.
  if (posPetal.size() == petal.size()) return;
  posPetal.clear();
  rotationPetal.clear();
  for (const auto& p : petal) {
    eng::GameObject* o = p.get();
    posPetal.push_back(o ? o->transform().localPosition() : eng::Vec3{});
    rotationPetal.push_back(o ? o->transform().localRotation() : eng::Quat::identity());
  }
}

void FlowerManager::start() {
  visible.assign(petal.size(), true);
  remember();
  GrowPetals();
}

void FlowerManager::GrowPetals() {
  for (const auto& p : petal)
    if (eng::GameObject* o = p.get()) {
      // Ends any tween still running on this petal, so that two do not write its scale at once.
      eng::Tweens::kill(o->transform());
      o->transform().setLocalScale(kBud);
      eng::tween::scale(o->transform(), kOpen, kGrowSeconds);
    }
}

void FlowerManager::ResetPetals() {
  remember();
  visible.assign(petal.size(), true);
  tuttiNascosti = false;
  torn = 0;
  for (size_t i = 0; i < petal.size(); ++i) {
    eng::GameObject* o = petal[i].get();
    if (!o) continue;
    // Back to its place on the flower, still and attached, in front of or behind its
    // neighbours by chance.
    if (eng::Transform* c = containerPetali.get(); c && o->transform().parent() != c) o->transform().setParent(c, false);
    // The stored pose is local, so it is written only after the petal is back under its container.
    o->transform().setLocalPosition(posPetal[i]);
    o->transform().setLocalRotation(rotationPetal[i]);
    if (auto* b = o->getComponent<eng::Rigidbody2D>()) {
      b->setBodyType(eng::RigidbodyType2D::Kinematic);
      // A gravity scale of 0 is what PetalManager::attached() tests, so this lets the petal be
      // plucked again.
      b->setGravityScale(0);
      b->setVelocity({});
      b->setAngularVelocity(0);
      b->setLinearDrag(0);
      // Read after the local pose is set, so the body gets the petal's restored world place and
      // not the one it fell to.
      const eng::Vec3 p = o->transform().position();
      b->setPosition({p.x, p.y});
      b->setRotation(o->transform().eulerAngles().z);
    }
    if (auto* r = o->getComponent<eng::SpriteRenderer>()) r->sortingOrder = eng::Random::global().value() < 0.5f ? 2 : 1;
  }
  GrowPetals();
}

}  // namespace calmora
