/*
 * Remembers where a vegetable's slices lie and puts them back after they were cut loose or
 * scattered. keepRest has to run before restore, which covers the indexes both lists share and so
 * moves nothing without it.
 */
#include "game/toys/food/carrot/carota_pezzi.h"

#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace calmora {

void CarotaPezzi::keepRest() {
  restPos_.clear();
  restRot_.clear();
  for (auto& p : pezziCarota) {
    eng::Rigidbody* b = p.get();
    // An empty ref still takes an entry, keeping index i on the same slice in every list.
    restPos_.push_back(b ? b->transform().localPosition() : eng::Vec3{});
    restRot_.push_back(b ? b->transform().localRotation() : eng::Quat::identity());
  }
}

void CarotaPezzi::restore() {
  for (size_t i = 0; i < pezziCarota.size() && i < restPos_.size(); ++i) {
    eng::Rigidbody* b = pezziCarota[i].get();
    if (!b) continue;
    b->setKinematic(true);
    b->setVelocity({});
    b->setAngularVelocity({});
    b->transform().setLocalPosition(restPos_[i]);
    b->transform().setLocalRotation(restRot_[i]);
  }
}

void CarotaPezzi::show(bool shown) {
  for (auto& p : pezziCarota)
    if (eng::Rigidbody* b = p.get())
      for (eng::Transform* child : b->transform().children()) child->gameObject().setActive(shown);
}

}  // namespace calmora
