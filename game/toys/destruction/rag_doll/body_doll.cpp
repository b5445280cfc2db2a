/*
 * Lets a finger pull one limb of the doll until it springs home or tears off. The limb is held by
 * a weld and a spring: Press() switches the weld off, Release() asks for it back, and update()
 * restores it once the limb is near home. update() handles fingers first and then measures the
 * stretch, which drives the sound and the tear. Once isCutWire is set, the limb no longer
 * responds.
 */
#include "game/toys/destruction/rag_doll/body_doll.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_space.h"
#include "game/toys/destruction/rag_doll/doll_toy_controller.h"

namespace calmora {

float BodyDoll::distance() const {
  const eng::Transform* a = joint.get();
  const eng::Transform* b = posCheckCutWire.get();
  // A missing end reads as 0, that is, no stretch, so such a limb never tears.
  return a && b ? (a->position() - b->position()).length() : 0;
}

bool BodyDoll::sewn() const {
  const eng::FixedJoint2D* f = fixed.get();
  return f && f->enabled();
}

void BodyDoll::Press() {
  if (isCutWire) return;
  // Cancels a weld still waiting from the last release, which would otherwise lock the limb in the
  // middle of a pull.
  rejoin_ = false;
  if (auto* f = fixed.get()) f->setEnabled(false);
  isPlaySound = false;
}

void BodyDoll::Release() {
  if (isCutWire) return;
  // The weld holds the pose it is made in, so it waits until the spring has drawn the limb home.
  rejoin_ = true;
  if (distance() >= kStretch && !isPlaySound)
    if (auto* c = dollToy.get()) c->PlayCut();
}

void BodyDoll::update() {
  if (play->paused()) {
    finger_ = kNone;
    return;
  }
  // The toy's fingers: one coming down on the limb takes it, its lifting lets go.
  const eng::Camera* cam = eng::Camera::main();
  const eng::Collider2D* col = collider.get();
  for (const ToyFinger& f : play->fingers()) {
    // Endings are tested against the stored id, so other fingers lifting change nothing. Only one
    // finger holds the limb at a time, and a press counts only if it begins on the collider.
    if (f.id == finger_ && f.ended) {
      finger_ = kNone;
      Release();
    } else if (f.began && finger_ == kNone && cam && col) {
      if (auto p = screenToPlane(*cam, f.position); p && col->overlapPoint({p->x, p->y})) {
        finger_ = f.id;
        Press();
      }
    }
  }
  if (isCutWire) return;
  const float d = distance();
  if (rejoin_ && !held() && d < kHome) {
    rejoin_ = false;
    if (auto* f = fixed.get()) f->setEnabled(true);
  }
  DollToyController* c = dollToy.get();
  // The flag limits the sound to one per pull; Press() clears it for the next.
  if (d >= kStretch && !isPlaySound && c) {
    c->PlayStretch();
    isPlaySound = true;
  }
  if (d >= maxDisCut) {
    // Set first and never cleared here, so the early return above keeps a tear from being counted
    // twice. Both joints go off, since either one alone would still hold the limb.
    isCutWire = true;
    if (auto* f = fixed.get()) f->setEnabled(false);
    if (auto* s = spring.get()) s->setEnabled(false);
    if (auto* stitch = posCheckCutWire.get()) stitch->gameObject().setActive(false);
    if (c) c->PlayCut();
    play->buzz();
    play->figures().add("tears");
  }
}

}  // namespace calmora
