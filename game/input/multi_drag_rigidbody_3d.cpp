/*
 * Gives each finger id a kinematic dragger whose spring joint is idle until a touch begins on a
 * dynamic body within reach. grab configures and connects that joint, and the trascina routine
 * then owns the drag: it raises no new grabs, follows the finger frame by frame, and undoes its
 * changes at the end.
 */
#include "game/input/multi_drag_rigidbody_3d.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/input/ray_query.h"

#include <string>

namespace calmora {

using eng::Vec2;
using eng::Vec3;

namespace {
// Bodies farther than this along the touch ray cannot be grabbed.
constexpr float kRayLength = 20;
}

void MultiDragRigidbody3D::start() {
  teleCamera = eng::Camera::main();
  springJoints.clear();
  for (int i = 0; i < maxTouch; ++i) {
    auto& o = world().createObject("Dragger" + std::to_string(i + 1), &transform());
    auto& body = o.addComponent<eng::Rigidbody>();
    // Kinematic, so the spring's reaction does not drag the dragger away from the finger.
    body.setKinematic(true);
    auto& joint = o.addComponent<eng::SpringJoint>();
    joint.autoConfigureConnectedAnchor = false;
    springJoints.emplace_back(&joint);
  }
}

void MultiDragRigidbody3D::update() {
  for (int i = 0, n = eng::Input::touchCount(); i < n; ++i) {
    eng::Touch t = eng::Input::getTouch(i);
    if (t.fingerId < maxTouch && t.fingerId >= 0 && t.phase == eng::TouchPhase::Began) grab(t.fingerId, t.position);
  }
}

void MultiDragRigidbody3D::grab(int fingerId, Vec2 screen) {
  eng::Camera* cam = teleCamera.get();
  eng::SpringJoint* joint = springJoints[static_cast<size_t>(fingerId)].get();
  if (!cam || !joint) return;
  eng::RaycastHit hit;
  if (!raycastNearest(cam->screenPointToRay(screen), kRayLength, layerMask, hit)) return;
  eng::Rigidbody* body = hit.rigidbody;
  // Kinematic bodies are passed over, since a spring cannot move them.
  if (!body || body->isKinematic()) return;
  joint->transform().setPosition(hit.point);
  joint->anchor = Vec3{};
  joint->connectedAnchor = centerOfMass ? body->centerOfMass() : body->transform().inverseTransformPoint(hit.point);
  // Equal limits leave no slack, so the spring acts both when the body is nearer than distance and
  // when it is farther.
  joint->minDistance = distance;
  joint->maxDistance = distance;
  joint->damper = dampingRatio;
  joint->spring = frequency;
  joint->setConnectedBody(body);
  float length = eng::distance(cam->transform().position(), hit.transform->position());
  startRoutine(trascina(fingerId, length));
}

eng::Routine MultiDragRigidbody3D::trascina(int fingerId, float length) {
  eng::Ref<eng::SpringJoint> joint = springJoints[static_cast<size_t>(fingerId)];
  eng::Ref<eng::Rigidbody> body = joint->connectedBody;
  // The old drag values live in the routine's own frame, so each finger's drag restores what it
  // found.
  float oldDrag = body->drag(), oldAngularDrag = body->angularDrag();
  body->setDrag(linearDrag);
  body->setAngularDrag(angularDrag);
  Vec2 screen;
  while (fingerDown(fingerId, screen)) {
    eng::Camera* cam = teleCamera.get();
    // The depth stays fixed: with length 8, the dragger remains 8 units along the ray wherever the
    // finger goes.
    if (cam && joint) joint->transform().setPosition(cam->screenPointToRay(screen).getPoint(length));
    co_await eng::nextFrame();
  }
  if (joint && joint->connectedBody) {
    if (body) {
      body->setDrag(oldDrag);
      body->setAngularDrag(oldAngularDrag);
    }
    joint->setConnectedBody(nullptr);
  }
}

}  // namespace calmora
