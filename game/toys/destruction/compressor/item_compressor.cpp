/*
 * Detects when the plate reaches an item and plays out how that item gives way. update() compares
 * heights, contact() handles the moment they meet, and the ExBody coroutine waits through the
 * build-up before it drops, bursts or shatters the item. The coroutine and the controller share
 * state: ExBody sets the controller's isStop and timeDrop, and reads isStart after the wait to see
 * whether the press is still held.
 */
#include "game/toys/destruction/compressor/item_compressor.h"

#include "engine/core/random.h"
#include "engine/physics3d/collider.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/mesh_destroy.h"
#include "game/toys/destruction/compressor/compressor_controller.h"

namespace calmora {

// The resting scale, from which every squash and spring-back is worked out.
void ItemCompressor::start() { itemScale = transform().localScale(); }

// An impulse that always points upwards, with z never positive, so pieces leave towards the front,
// where the buttons are.
eng::Vec3 ItemCompressor::GetPosRand() {
  auto& rng = eng::Random::global();
  return {rng.range(-3.0f, 3.0f), rng.range(1.0f, 3.0f), rng.range(-2.0f, 0.0f)};
}

void ItemCompressor::scaleTo(eng::Vec3 s, float seconds) {
  // Two tweens on one scale would fight, so the earlier one ends first.
  tweenBase_.kill();
  tweenBase_ = eng::tween::scale(transform(), s, seconds);
}

// Contact is judged by the resting height, not the squashed one; otherwise a squash would end the
// very contact that caused it.
void ItemCompressor::update() {
  CompressorController* c = compressor.get();
  if (!c) return;
  // The plate's underside meeting the item's top stands for its trigger.
  const bool touching = c->plateBottom() <= transform().position().y + top * itemScale.y;
  // Acts only on the change to touching, so the plate must lift off before an item can be
  // contacted again.
  if (touching && !touching_) contact();
  // Ends an unfinished squash, which lets the spring-back below start, since that waits for an
  // idle tween.
  if (!touching && touching_ && isScaleY && !isMeshBreak) tweenBase_.kill();
  touching_ = touching;
  // Springs back in 0.3 - 0.2 = 0.1 s once the button is up. The small tolerance keeps a rested
  // item from starting a new tween each frame.
  if (!c->isStart && isScaleY && !isMeshBreak && !tweenBase_.isActive() &&
      (transform().localScale() - itemScale).sqrMagnitude() > 1e-6f)
    scaleTo(itemScale, timeTweenScale - 0.2f);
}

void ItemCompressor::contact() {
  CompressorController* c = compressor.get();
  if (!c || !c->isStart || isBoom) return;
  // One give-way at a time, however many of the plate's parts arrive.
  if (!running_) startRoutine(ExBody());
  if (isScaleY && !isMeshBreak) scaleTo({itemScale.x, itemScale.y * 0.6f, itemScale.z}, timeTweenScale);
}

// A negative count frees all. Bodies already loose are skipped and not counted, so on the
// six-block tower loosen(3) and then loosen(-1) free three each.
void ItemCompressor::loosen(int count) {
  int n = 0;
  for (const auto& r : bodyRigids) {
    if (count >= 0 && n >= count) break;
    eng::Rigidbody* b = r.get();
    if (!b || !b->isKinematic()) continue;
    // Must precede the impulse, which a kinematic body would ignore.
    b->setKinematic(false);
    b->setUseGravity(true);
    if (auto* col = b->getComponent<eng::Collider>()) col->setTrigger(false);
    b->addForce(GetPosRand(), eng::ForceMode::Impulse);
    ++n;
  }
}

int ItemCompressor::breakMeshes() {
  // The list is taken before any cutting, so pieces made in this pass are not cut again until the
  // next.
  std::vector<MeshDestroy*> parts = gameObject().getComponentsInChildren<MeshDestroy>();
  int made = 0;
  for (MeshDestroy* m : parts) made += m->DestroyMesh();
  return made;
}

eng::Routine ItemCompressor::ExBody() {
  running_ = true;
  // The controller may disappear during a wait, so it is fetched again through this Ref after each
  // one.
  eng::Ref<CompressorController> ref = compressor;
  auto sound = [this](const eng::audio::ClipPtr& clip) {
    play->sfx(clip, {.randomPitch = 0.06f});
    play->relax();
  };
  if (CompressorController* c = ref.get(); c && !isScaleY) {
    c->isStop = true;
    sound(c->downClip);
  }
  if (countDrop == 1) {
    if (CompressorController* c = ref.get()) c->timeDrop = timeDropEp;
    co_await eng::seconds(timeDelayBoom / 1000.0);
    // If isStop was cleared meanwhile, countDrop stays 1, the burst below is skipped and the next
    // contact begins again with the first drop.
    if (CompressorController* c = ref.get(); c && c->isStop) {
      --countDrop;
      if (eng::ParticleSystem* p = particle.get()) p->play();
      if (isMeshBreak) breakMeshes();
      else loosen(3);
      sound(oneBreakClip);
    }
  }
  // Also reached straight after a first drop, so the tower waits 700 ms twice.
  if (countDrop == 0) {
    if (CompressorController* c = ref.get(); c && isScaleY) c->timeDrop = timeDropEp;
    co_await eng::seconds((isScaleY ? timeDelayOneShoot : timeDelayBoom) / 1000.0);
    CompressorController* c = ref.get();
    if (!c) co_return;
    if (!c->isStart) {
      scaleTo(itemScale, timeTweenScale);  // let go in time: it stays whole
    } else {
      // From here contact() ignores the item, so it bursts only once.
      isBoom = true;
      c->isStop = false;
      // Undoes the slower timeDropEp set during the build-up.
      c->timeDrop = c->timeDropSave;
      if (eng::ParticleSystem* p = particleBoom.get()) p->play();
      // A squashing item with nothing to drop keeps its squash while pressed: sprung back under
      // the plate it would stand through it. It springs back when let go.
      if (!(isScaleY && bodyRigids.empty())) {
        tweenBase_.kill();
        transform().setLocalScale(itemScale);
      }
      if (isMeshBreak) {
        sound(breakClip);
        play->modelOfferByCount();
        play->figures().add("bursts");
        for (int i = 0; i < countBreak; ++i) {
          breakMeshes();
          co_await eng::seconds(0.005);
          co_await eng::seconds(0.01);
        }
      } else {
        loosen(-1);
        sound(breakClip);
        play->modelOfferByCount();
        play->figures().add("bursts");
      }
    }
  }
  running_ = false;
}

}  // namespace calmora
