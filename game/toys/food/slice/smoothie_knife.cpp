#include "game/toys/food/slice/smoothie_knife.h"

#include "engine/core/log.h"
#include "engine/core/math/mat4.h"
#include "engine/core/math/vec4.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/toys/common/sliceable.h"

namespace calmora {

eng::GameObject* SmoothieKnife::cutTarget(eng::Collider& other) {
  if (other.getComponent<Sliceable>()) return &other.gameObject();
  if (eng::Rigidbody* body = other.attachedRigidbody(); body && body->getComponent<Sliceable>())
    return &body->gameObject();
  return nullptr;
}

void SmoothieKnife::onTriggerEnter(eng::Collider& other) {
  if (!_tip || !_base) return;
  eng::GameObject* object = cutTarget(other);
  if (!object) {
    eng::log::info("SmoothieKnife: {} cannot be sliced, skipped", other.gameObject().name());
    return;
  }
  Entry* slot = nullptr;
  for (Entry& e : inside_) {
    if (e.object.get() == object) return;  // a second collider of the same object
    if (!slot && (!e.object || !e.object->activeInHierarchy())) slot = &e;  // free, or put away inside
  }
  if (!slot) return;
  _triggerEnterTipPosition = _tip->position();
  _triggerEnterBasePosition = _base->position();
  *slot = {eng::Ref<eng::GameObject>(object), _triggerEnterTipPosition, _triggerEnterBasePosition};
}

void SmoothieKnife::onTriggerExit(eng::Collider& other) {
  if (!_tip) return;
  eng::GameObject* object = cutTarget(other);
  if (!object) return;
  for (Entry& e : inside_) {
    if (e.object.get() != object) continue;
    const Entry entry = e;
    e = {};
    // An object put away or destroyed while in the blade leaves it without being cut.
    if (object->activeInHierarchy() && !object->isDestroying()) cut(*object, entry);
    return;
  }
}

void SmoothieKnife::cut(eng::GameObject& object, const Entry& entry) {
  _triggerEnterTipPosition = entry.tip;
  _triggerEnterBasePosition = entry.base;
  _triggerExitTipPosition = _tip->position();
  const eng::Vec3 along = _triggerExitTipPosition - entry.tip;
  const eng::Vec3 across = _triggerExitTipPosition - entry.base;
  const eng::Vec3 n = eng::cross(along, across);
  // A blade that did not sweep (it rested while the object slid out) gives no plane to cut on.
  if (n.sqrMagnitude() < 1e-10f) {
    eng::log::info("SmoothieKnife: no sweep through {}, not cut", object.name());
    return;
  }
  // Plane normals go into the object's space by the transpose of its local-to-world matrix.
  const eng::Vec4 w = object.transform().localToWorldMatrix().transpose() * eng::Vec4{n.x, n.y, n.z, 0};
  eng::Vec3 local{w.x, w.y, w.z};
  if (local.sqrMagnitude() < 1e-12f) return;
  eng::Plane plane(local, object.transform().inverseTransformPoint(entry.tip));
  if (eng::dot(plane.normal, eng::Vec3::up()) < 0) plane = plane.flipped();

  SlicePieces pieces;
  if (!Slice(plane, object, pieces)) return;
  ++cuts_;
  object.setActive(false);
  object.world().destroy(object);
}

}  // namespace calmora
