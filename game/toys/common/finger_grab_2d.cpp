/*
 * Lets fingers drag dynamic 2D bodies on springs. start() makes a kinematic hand with a spring
 * joint for each slot; update() frees the slots whose finger has gone, offers a new finger a free
 * slot through take(), and moves each holding hand to the point under its finger. A slot is in use
 * only while its body reference is set. Freeing comes before taking, so a slot given up this frame
 * can be filled in the same frame.
 */
#include "game/toys/common/finger_grab_2d.h"

#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "game/app/play/toy_play.h"
#include "game/input/ray_query.h"
#include "game/toys/common/toy_space.h"

#include <string>

namespace calmora {

void FingerGrab2D::start() {
  for (int i = 0; i < kHands; ++i) {
    auto& o = world().createObject("Hand" + std::to_string(i), &transform());
    o.addComponent<eng::Rigidbody2D>().setBodyType(eng::RigidbodyType2D::Kinematic);
    auto& joint = o.addComponent<eng::SpringJoint2D>();
    joint.autoConfigureDistance = false;
    joint.autoConfigureConnectedAnchor = false;
    // A rest length of zero pulls the grabbed point right onto the hand.
    joint.distance = 0;
    hands_[static_cast<size_t>(i)].joint = &joint;
  }
}

eng::Rigidbody2D* FingerGrab2D::held(int fingerId) const {
  // The body is tested as well because a freed hand keeps its old finger id.
  for (const Hand& h : hands_)
    if (h.body && h.finger == fingerId) return h.body.get();
  return nullptr;
}

int FingerGrab2D::holding() const {
  int n = 0;
  for (const Hand& h : hands_) n += h.body ? 1 : 0;
  return n;
}

void FingerGrab2D::take(Hand& hand, int fingerId, eng::Vec2 screen) {
  eng::Camera* cam = eng::Camera::main();
  eng::SpringJoint2D* joint = hand.joint.get();
  if (!cam || !joint) return;
  eng::RaycastHit2D hit = rayIntersection2D(cam->screenPointToRay(screen), 100, layerMask);
  eng::Rigidbody2D* body = hit ? hit.rigidbody : nullptr;
  if (!body || body->bodyType() != eng::RigidbodyType2D::Dynamic) return;
  for (const Hand& h : hands_)
    if (h.body.get() == body) return;  // one finger per body
  // The hand and both anchors are put at the hit point before the body is connected, so the spring
  // starts unstretched and the body does not jerk.
  joint->transform().setPosition({hit.point.x, hit.point.y, planeZ});
  joint->anchor = {};
  joint->connectedAnchor = body->transform().inverseTransformPoint({hit.point.x, hit.point.y, planeZ}).xy();
  joint->frequency = frequency;
  joint->dampingRatio = dampingRatio;
  joint->setConnectedBody(body);
  hand.body = body;
  hand.finger = fingerId;
  // Kept so that letGo() can give the body back its own drag.
  hand.savedDrag = body->linearDrag();
  body->setLinearDrag(holdDrag);
  body->wakeUp();
}

void FingerGrab2D::letGo(Hand& hand) {
  // Joint and body are looked up separately, since either may have gone during the hold.
  if (auto* joint = hand.joint.get()) joint->setConnectedBody(nullptr);
  if (auto* body = hand.body.get()) body->setLinearDrag(hand.savedDrag);
  hand.body = nullptr;
}

void FingerGrab2D::update() {
  if (!play) return;
  eng::Camera* cam = eng::Camera::main();
  // Hands whose finger has gone (lifted, canceled by a pause, or lost) let go.
  for (Hand& h : hands_) {
    if (!h.body) continue;
    bool present = false;
    for (const ToyFinger& f : play->fingers())
      if (f.id == h.finger && !f.ended) present = true;
    if (!present) letGo(h);
  }
  for (const ToyFinger& f : play->fingers()) {
    if (f.ended) continue;
    Hand* mine = nullptr;
    for (Hand& h : hands_)
      if (h.body && h.finger == f.id) mine = &h;
    // Only a press that began this frame can grab: a finger that missed, or found no free hand,
    // gets nothing by sliding onto a body later.
    if (!mine && f.began) {
      for (Hand& h : hands_)
        if (!h.body) {
          take(h, f.id, f.position);
          break;
        }
      continue;
    }
    if (!mine || !cam) continue;
    if (auto p = screenToPlane(*cam, f.position, {0, 0, planeZ}))
      if (auto* joint = mine->joint.get()) joint->transform().setPosition(*p);
  }
}

}  // namespace calmora
