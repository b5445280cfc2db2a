/*
 * Builds one kinematic dragger with a spring joint per finger id, then waits for touches to begin.
 * grab ties the finger's joint to the body under it and starts trascina, which moves the dragger
 * until the finger lifts, then restores the body's drag and frees the joint.
 */
#include "game/input/multi_drag_2d.h"

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/world.h"
#include "game/input/ray_query.h"

#include <string>

namespace calmora {

using eng::Vec2;
using eng::Vec3;

void MultiDrag2D::start() {
  teleCamera = eng::Camera::main();
  springJoints.clear();
  for (int i = 0; i < maxTouch; ++i) {
    auto& o = world().createObject("Dragger" + std::to_string(i + 1), &transform());
    auto& body = o.addComponent<eng::Rigidbody2D>();
    body.setBodyType(eng::RigidbodyType2D::Kinematic);
    auto& joint = o.addComponent<eng::SpringJoint2D>();
    // Both automatic settings are off so that the distance and anchor chosen in grab stay in
    // force.
    joint.autoConfigureDistance = false;
    joint.autoConfigureConnectedAnchor = false;
    springJoints.emplace_back(&joint);
  }
}

void MultiDrag2D::update() {
  if (skipFrame()) return;
  for (int i = 0, n = eng::Input::touchCount(); i < n; ++i) {
    eng::Touch t = eng::Input::getTouch(i);
    // The id indexes springJoints, so it must lie in range: with maxTouch 2, only fingers 0 and 1
    // can grab.
    if (t.fingerId < maxTouch && t.fingerId >= 0 && t.phase == eng::TouchPhase::Began) grab(t.fingerId, t.position);
  }
}

void MultiDrag2D::grab(int fingerId, Vec2 screen) {
  eng::Camera* cam = teleCamera.get();
  eng::SpringJoint2D* joint = springJoints[static_cast<size_t>(fingerId)].get();
  if (!cam || !joint) return;
  eng::RaycastHit2D hit = rayIntersection2D(cam->screenPointToRay(screen), eng::Physics2D::kInfinity, rayMask());
  eng::Rigidbody2D* body = hit ? hit.rigidbody : nullptr;
  if (!body || body->isKinematic()) return;
  joint->transform().setPosition({hit.point.x, hit.point.y, 0});
  joint->anchor = Vec2{};
  // The anchor is in the body's local space, so the spring keeps pulling at the same spot as the
  // body turns.
  joint->connectedAnchor =
      centerOfMass ? body->centerOfMass() : body->transform().inverseTransformPoint(eng::toVec3(hit.point)).xy();
  joint->distance = distance;
  joint->dampingRatio = dampingRatio;
  joint->frequency = frequency;
  // Must come before startRoutine, because trascina reads the body from the joint.
  joint->setConnectedBody(body);
  float length = eng::distance(cam->transform().position(), hit.transform->position());
  startRoutine(trascina(fingerId, length));
}

eng::Routine MultiDrag2D::trascina(int fingerId, float length) {
  eng::Ref<eng::SpringJoint2D> joint = springJoints[static_cast<size_t>(fingerId)];
  eng::Ref<eng::Rigidbody2D> body = joint->connectedBody;
  float oldDrag = body->linearDrag(), oldAngularDrag = body->angularDrag();
  body->setLinearDrag(linearDrag);
  body->setAngularDrag(angularDrag);
  Vec2 screen;
  while (fingerDown(fingerId, screen)) {
    eng::Camera* cam = teleCamera.get();
    if (cam && joint) joint->transform().setPosition(cam->screenPointToRay(screen).getPoint(length));
    co_await eng::nextFrame();
  }
  // Frames have passed since the grab, so the joint and the body are tested again before use.
  if (joint && joint->connectedBody) {
    if (body) {
      body->setLinearDrag(oldDrag);
      body->setAngularDrag(oldAngularDrag);
    }
    joint->setConnectedBody(nullptr);
  }
}

}  // namespace calmora
