/*
 * Keeps one track per held finger and turns raw input into ToyTouch events. A step matches
 * readings to tracks, marks unreported fingers as lifted, then hit-tests and dispatches each
 * unblocked track and copies it for fingers(). Ended tracks are removed only after that, so a lift
 * is still seen for one frame. Blocked tracks stay until the finger lifts, which keeps a held
 * finger from being taken for a new press.
 */
#include "game/input/toy_fingers.h"

#include "engine/input/input.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "game/input/ray_query.h"
#include "game/input/toy_touch.h"

namespace calmora {
namespace {

constexpr int kMouseFinger = -1;
constexpr float kRayLength = 100;

// How far a finger may move and still tap: the interface's own drag threshold.
float tapDistance() {
  eng::ui::EventSystem* events = eng::ui::EventSystem::current();
  return events ? events->dragThreshold() : 10.0f;
}

bool overInterface(int id) {
  eng::ui::EventSystem* events = eng::ui::EventSystem::current();
  // The event system names the left mouse button -1, as the mouse finger is named here.
  return events && events->isPointerOverUI(id);
}

}  // namespace

void ToyFingers::step(float dt, bool paused, eng::Camera* camera) {
  for (int i = 0; i < count_; ++i) tracks_[static_cast<size_t>(i)].seen = false;

  const int touches = eng::Input::touchCount();
  for (int i = 0; i < touches; ++i) {
    const eng::Touch t = eng::Input::getTouch(i);
    read({t.fingerId, t.position,
          t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled},
         dt, paused);
  }
  // The button-up test lets the release frame be read with its final position. Once a touch
  // appears the mouse goes unread, so its finger lifts below.
  if (touches == 0 && (eng::Input::getMouseButton(0) || eng::Input::getMouseButtonUp(0)))
    read({kMouseFinger, eng::Input::mousePosition(), !eng::Input::getMouseButton(0)}, dt, paused);

  // A finger the input no longer reports has lifted.
  for (int i = 0; i < count_; ++i) {
    Track& t = tracks_[static_cast<size_t>(i)];
    if (!t.seen && !t.finger.ended) {
      t.finger.ended = true;
      t.finger.delta = {};
    }
  }

  visibleCount_ = 0;
  for (int i = 0; i < count_; ++i) {
    Track& t = tracks_[static_cast<size_t>(i)];
    if (t.blocked) continue;
    if (paused) {
      // A pause takes the finger from the toy for the rest of its hold.
      const bool lifted = t.finger.ended;
      finish(t, true);
      visible_[static_cast<size_t>(visibleCount_++)] = t.finger;
      // finish() set ended for the copy just reported. The track gets the real state back, or it
      // would be removed now and the held finger read as a new press next frame.
      t.finger.ended = lifted;
      t.blocked = true;
      continue;
    }
    if (!t.finger.ended) hitTest(t, camera);
    // A lifting finger keeps what it was over last frame, which that frame may have destroyed.
    else if (!t.over.get()) t.finger.over = nullptr;
    dispatch(t);
    visible_[static_cast<size_t>(visibleCount_++)] = t.finger;
  }
  // Runs backwards because remove() shifts later tracks down, and a forward loop would skip the
  // one after each removal.
  for (int i = count_ - 1; i >= 0; --i)
    if (tracks_[static_cast<size_t>(i)].finger.ended) remove(i);
}

void ToyFingers::read(const Reading& r, float dt, bool paused) {
  for (int i = 0; i < count_; ++i) {
    Track& t = tracks_[static_cast<size_t>(i)];
    // A track already seen is passed over, so if an id ends and begins again within one frame, the
    // second reading opens a new track.
    if (t.finger.id != r.id || t.seen) continue;
    t.seen = true;
    t.finger.began = false;
    t.finger.delta = r.position - t.finger.position;
    t.finger.position = r.position;
    t.finger.heldSeconds += dt;
    t.finger.ended = r.ended;
    return;
  }
  // A reading that ends without a track has nothing to release. With all ten tracks taken, a
  // further finger is ignored until a slot frees, and then begins where it is.
  if (r.ended || count_ >= kMaxFingers) return;
  Track& t = tracks_[static_cast<size_t>(count_++)];
  // Slots are reused, so the old finger's owner, hover and flags must be wiped.
  t = Track{};
  t.seen = true;
  t.finger.id = r.id;
  t.finger.position = t.finger.start = r.position;
  t.finger.began = true;
  // Decided once, at the press: sliding onto the interface later does not block the finger.
  t.blocked = paused || overInterface(r.id);
}

// A miss clears what the finger is over but leaves hitPoint at its last value, so read hitPoint
// only while over is set.
void ToyFingers::hitTest(Track& t, eng::Camera* camera) {
  t.finger.over = nullptr;
  t.over.reset();
  if (!camera) return;
  eng::RaycastHit hit;
  if (!raycastNearest(camera->screenPointToRay(t.finger.position), kRayLength, eng::kAllLayers, hit) || !hit.transform) return;
  t.finger.over = hit.transform;
  t.over = eng::Ref<eng::Transform>(hit.transform);
  t.finger.hitPoint = hit.point;
}

// The ToyTouch under the press becomes the owner and gets hold, drag and release wherever the
// finger goes. Hover is tracked apart from it, for enter and exit.
void ToyFingers::dispatch(Track& t) {
  ToyFinger& f = t.finger;
  ToyTouch* under = f.over ? f.over->gameObject().getComponentInParent<ToyTouch>() : nullptr;
  if (under && !under->isActiveAndEnabled()) under = nullptr;
  if (f.began && under) {
    t.owner = eng::Ref<ToyTouch>(under);
    under->notePress();
    f.onObject = true;
    under->onPress.invoke(f);
  }
  // Fetched again through the Ref because a press handler may have destroyed the owner.
  if (ToyTouch* owner = t.owner.get(); owner && !f.ended) {
    f.onObject = under == owner;
    owner->onHold.invoke(f);
    if (!f.began && (f.delta.x != 0 || f.delta.y != 0)) owner->onDrag.invoke(f);
  }
  if (f.ended) {
    ToyTouch* owner = t.owner.get();
    f.onObject = owner && under == owner;
    const eng::Vec2 moved = f.position - f.start;
    // Squared lengths avoid a root: at a threshold of 10, a move of (6, 8) gives 100 and still
    // taps, (8, 8) gives 128 and does not.
    const bool tap = f.onObject && f.heldSeconds <= ToyTouch::kTapSeconds &&
                     moved.x * moved.x + moved.y * moved.y <= tapDistance() * tapDistance();
    // finish() clears t.owner and its release handlers may destroy the object, so the tap goes
    // through a copy that is checked again.
    eng::Ref<ToyTouch> tapped = t.owner;
    finish(t, false);
    if (ToyTouch* target = tapped.get(); target && tap) target->onTap.invoke(f);
    return;
  }
  ToyTouch* hover = t.hover.get();
  // The owner can always be entered again; any other ToyTouch needs takesSlideIn. Moving between
  // two of them raises exit on the old before enter on the new.
  ToyTouch* entering = under && (under == t.owner.get() || under->takesSlideIn) ? under : nullptr;
  if (hover == entering) return;
  t.hover.reset();
  f.onObject = false;
  if (hover) hover->onExit.invoke(f);
  if (entering) {
    t.hover = eng::Ref<ToyTouch>(entering);
    f.onObject = true;
    entering->onEnter.invoke(f);
  }
}

void ToyFingers::finish(Track& t, bool canceled) {
  t.finger.ended = true;
  t.finger.canceled = canceled;
  if (ToyTouch* owner = t.owner.get()) {
    // Counted before the event, so a release handler reads fingersDown() without this finger.
    owner->noteRelease();
    owner->onRelease.invoke(t.finger);
  }
  if (ToyTouch* hover = t.hover.get()) hover->onExit.invoke(t.finger);
  t.owner.reset();
  t.hover.reset();
}

void ToyFingers::cancelAll() {
  for (int i = 0; i < count_; ++i) {
    Track& t = tracks_[static_cast<size_t>(i)];
    if (!t.blocked) finish(t, true);
  }
  count_ = 0;
  visibleCount_ = 0;
}

void ToyFingers::remove(int index) {
  // Shifting, rather than swapping in the last track, keeps the order in which the fingers came
  // down.
  for (int i = index; i + 1 < count_; ++i) tracks_[static_cast<size_t>(i)] = tracks_[static_cast<size_t>(i + 1)];
  --count_;
}

}  // namespace calmora
