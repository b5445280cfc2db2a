/*
 * Feeds stones from a ready-made pool into play and lets a finger drag one at a time. rockMass is
 * both the number in play and the index of the next stone, so stones enter in list order and those
 * from rockMass on are still parked. update() runs the hint, the growth timers and the release of
 * new stones. A touch goes through PrendiPietra, OnBeginDrag, OnKeep and LasciaPietra, which share
 * the held stone and dragInit.
 */
#include "game/toys/calm/stones/meditation_stone.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/calm/stones/stone.h"
#include "game/toys/common/toy_space.h"

#include <algorithm>

namespace calmora {

namespace {
constexpr float kHintGrow = 0.5f, kHintShrink = 0.2f;
// The hint needs until 1.4 seconds to grow fully, so with firstStoneAt at 1.2 the stone appears
// when the hint is at 0.3 / 0.5 = 60% of its size. A firstStoneAt under 0.9 could keep the hint
// from showing, as it only starts while rockMass is 0.
constexpr float kHintAt = 0.9f;  // the hint grows in before the first stone
}  // namespace

// The stones must be in the list before this runs, since growing_ is sized from it and later
// indexed by stone.
void MeditationStone::start() {
  growing_.assign(stones.size(), -1);
  if (tutorial) tutorial->transform().setLocalScale({0, 0, 0});
}

int MeditationStone::drawShape() {
  auto& rnd = eng::Random::global();
  int s = rnd.range(0, 4);
  while (s == oldRandomStone) s = rnd.range(0, 4);
  oldRandomStone = s;
  return s;
}

// An early return leaves rockMass as it was, so update() tries the same stone again next frame.
void MeditationStone::EntraPietra() {
  // At most 49 stones come into play; the pool is never grown.
  if (rockMass >= numStone - 1 || rockMass >= static_cast<int>(stones.size())) return;
  Stone* s = stones[static_cast<size_t>(rockMass)].get();
  eng::Transform* at = pos.get();
  if (!s || !at) return;
  s->transform().setPosition(at->position());
  s->transform().setRotation(eng::Quat::euler(0, 0, eng::Random::global().range(-8.0f, 8.0f)));
  // Only the picture shrinks and grows; the body keeps its full size from the first moment.
  if (eng::Transform* l = s->look.get()) l->setLocalScale({0, 0, 0});
  // Parked stones are kinematic and would hang at the spawn point if not released here.
  if (eng::Rigidbody* rb = s->myRigid.get()) {
    rb->setKinematic(false);
    rb->setUseGravity(true);
    rb->setVelocity({});
    rb->setAngularVelocity({});
    rb->wakeUp();
  }
  growing_[static_cast<size_t>(rockMass)] = 0;
  ++rockMass;
  if (play) play->figures().set("stones", rockMass);
}

void MeditationStone::update() {
  if (!play || play->paused()) return;
  const float dt = eng::Time::deltaTime();
  play->modelOfferByTime();
  // The opening: the hint grows in, then the first stone.
  clock_ += dt;
  if (hintGrow_ < 0 && clock_ >= kHintAt && rockMass == 0) hintGrow_ = 0;
  if (hintGrow_ >= 0 && hintGrow_ < kHintGrow) {
    hintGrow_ = std::min(kHintGrow, hintGrow_ + dt);
    const float k = hintGrow_ / kHintGrow;
    // Once a grab has started the shrink, growing no longer writes the scale, so the two do not
    // fight over it.
    if (tutorial && hintShrink_ < 0) tutorial->transform().setLocalScale({k, k, k});
  }
  if (rockMass == 0 && clock_ >= firstStoneAt) EntraPietra();
  if (hintShrink_ >= 0 && hintShrink_ < kHintShrink) {
    hintShrink_ = std::min(kHintShrink, hintShrink_ + dt);
    const float k = 1 - hintShrink_ / kHintShrink;
    if (tutorial) tutorial->transform().setLocalScale({k, k, k});
  }
  for (size_t i = 0; i < growing_.size(); ++i) {
    if (growing_[i] < 0) continue;
    growing_[i] = std::min(kGrowSeconds, growing_[i] + dt);
    const float k = growing_[i] / kGrowSeconds;
    if (Stone* s = stones[i].get())
      if (eng::Transform* l = s->look.get()) l->setLocalScale({k, k, k});
    // Cleared only after the full scale has been written, so the picture ends at exactly 1.
    if (growing_[i] >= kGrowSeconds) growing_[i] = -1;
  }
  if (rockMass > 0 && pos) {
    Stone* newest = stones[static_cast<size_t>(rockMass - 1)].get();
    // With the spawn at y 2.25 the next stone comes once the newest is under 1.25. It then becomes
    // the newest itself, so at most one enters per frame here.
    if (newest && newest->transform().position().y < pos->position().y - 1) EntraPietra();
  }
}

void MeditationStone::PrendiPietra(Stone& pietra) {
  if (!play || play->paused()) return;
  if (rockMass == 1 && hintShrink_ < 0) hintShrink_ = 0;  // the first grab only
  if (eng::Rigidbody* rb = pietra.myRigid.get()) {
    rb->setKinematic(false);
    // Without this the stone would sag between drag updates; LasciaPietra turns gravity back on.
    rb->setUseGravity(false);
    rb->setAngularVelocity({});
  }
  stone = eng::Ref<Stone>(&pietra);
  dragInit = false;
  eng::log::debug("Presa");
  play->figures().add("grabs");
}

bool MeditationStone::fingerOnPlane(const ToyFinger& f, eng::Vec3& out) const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  auto p = screenToPlane(*cam, f.position);
  if (!p) return false;
  out = *p;
  return true;
}

// Keeps the gap between finger and stone centre, so the stone does not jump to the finger: a touch
// at x 1.0 on a stone at 0.7 stores 0.3. If no point is found, dragInit stays false and the next
// drag tries again.
void MeditationStone::OnBeginDrag(const ToyFinger& tocco) {
  Stone* s = stone.get();
  eng::Vec3 w;
  if (!s || (play && play->paused()) || !fingerOnPlane(tocco, w)) return;
  const eng::Vec3 p = s->transform().position();
  offsetTouch = {w.x - p.x, w.y - p.y, 0};
  dragInit = true;
}

void MeditationStone::OnKeep(const ToyFinger& tocco) {
  Stone* s = stone.get();
  eng::Vec3 w;
  if (!s || !dragInit || !fingerOnPlane(tocco, w)) return;
  eng::Rigidbody* rb = s->myRigid.get();
  if (!rb) return;
  const eng::Vec3 p = s->transform().position();
  const eng::Vec3 d{w.x - p.x, w.y - p.y, 0};
  if (d.length() > 0.1f) {
    // Speed follows the distance left: 0.5 away with forceDrag 2 gives 1 unit per second. Steering
    // by velocity lets the stone still collide with the pile.
    rb->setVelocity({(w.x - offsetTouch.x - p.x) * forceDrag, (w.y - offsetTouch.y - p.y) * forceDrag, 0});
    rb->wakeUp();
  } else {
    rb->setVelocity(rb->velocity() * 0.95f);  // eases to a stop under a still finger
  }
}

// The velocity is left alone, so a stone let go in motion flies on.
void MeditationStone::LasciaPietra() {
  Stone* s = stone.get();
  if (!s) return;
  if (eng::Rigidbody* rb = s->myRigid.get()) rb->setUseGravity(true);
  stone = nullptr;
  dragInit = false;
}

void MeditationStone::Shake() {
  auto& rnd = eng::Random::global();
  for (int i = 0; i < rockMass && i < static_cast<int>(stones.size()); ++i) {
    Stone* s = stones[static_cast<size_t>(i)].get();
    // The held stone is skipped because the finger is steering its velocity.
    if (!s || s == stone.get()) continue;
    if (eng::Rigidbody* rb = s->myRigid.get()) {
      rb->setVelocity({rnd.range(-electricShake, electricShake), rnd.range(-electricShake, electricShake), 0});
      rb->wakeUp();
    }
  }
  if (play) {
    play->buzz();
    if (knock) play->sfx(knock, {.volume = 0.8f, .randomPitch = 0.2f});
    play->figures().add("shakes");
  }
}

void MeditationStone::PressShake(const ToyFinger&) {
  if (play && play->paused()) return;
  Shake();
}

// All stones share this one material, so a single change of texture reskins them all. An id
// outside the list changes nothing.
void MeditationStone::OnEarned(int id) {
  if (id < 0 || id >= static_cast<int>(texture2Ds.size()) || !material) return;
  material->mainTexture = texture2Ds[static_cast<size_t>(id)];
  if (play) play->figures().set("design", id);
}

}  // namespace calmora
