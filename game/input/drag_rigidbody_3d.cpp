/*
 * Frame updates read the finger, pick a body by raycast and store the target point; physics steps
 * then move the body toward that point. The two halves meet in myrigidbody, follow and
 * positionDagger. Letting go, or crossing a cancel layer when that is enabled, turns the remaining
 * lag into a throw.
 */
#include "game/input/drag_rigidbody_3d.h"

#include "engine/input/input.h"
#include "game/input/ray_query.h"

#include <algorithm>

namespace calmora {

using eng::Input;
using eng::TouchPhase;
using eng::Vec3;

namespace {
constexpr float kRayLength = 100;
}

void DragRigidbody3D::start() { cam = eng::Camera::main(); }

// Needs a camera; update returns before calling this when there is none.
bool DragRigidbody3D::hitsCancel() const {
  eng::RaycastHit hit;
  return raycastNearest(cam->screenPointToRay(inputPosition.xy()), kRayLength, layerMaskCancel, hit);
}

void DragRigidbody3D::update() {
  if (Input::touchCount() == 1) {
    eng::Touch t = Input::getTouch(0);
    inputJun = t.phase == TouchPhase::Began;
    inputUp = t.phase == TouchPhase::Ended;
    inputOn = true;
    inputPosition = eng::toVec3(t.position);
  } else {
    inputOn = false;  // the press and release flags keep their values
  }
  if (!cam) return;
  if (inputJun && !(canCancel && hitsCancel())) {
    eng::RaycastHit hit;
    if (raycastNearest(cam->screenPointToRay(inputPosition.xy()), kRayLength, layerMask, hit) && hit.transform) {
      if (auto* rb = hit.transform->gameObject().getComponent<eng::Rigidbody>()) {
        myrigidbody = rb;
        rb->setUseGravity(false);
        follow = true;
      }
    }
  }
  if (inputOn && myrigidbody) {
    // Released before the new target is computed, so the throw uses the previous frame's target
    // and not the point on the cancel object.
    if (canCancel && hitsCancel()) releaseWithThrow();
    positionDagger = cam->screenToWorldPoint(inputPosition);
    positionDagger.z = 0;
  }
  if (inputUp && myrigidbody) releaseWithThrow();
}

void DragRigidbody3D::physicsUpdate() {
  eng::Rigidbody* rb = myrigidbody.get();
  if (!follow || !rb) return;
  Vec3 p = rb->position();
  // Covers a fraction of the remaining way: at 0.2 and a distance of 10, the first step moves 2
  // and the next 1.6.
  rb->movePosition(p + (positionDagger - p) * std::clamp(lerpSpeed, 0.0f, 1.0f));
}

void DragRigidbody3D::releaseWithThrow() {
  eng::Rigidbody* rb = myrigidbody.get();
  if (rb) {
    Vec3 v = positionDagger - rb->position();
    // A lag of 2 with powerThrow 5 gives speed 10, or 8 if maxThrowSpeed is 8.
    float speed = std::clamp(v.length() * powerThrow, -maxThrowSpeed, maxThrowSpeed);
    rb->setVelocity(v.normalized() * speed);
    rb->setUseGravity(true);
  }
  myrigidbody.reset();
  follow = false;
}

}  // namespace calmora
