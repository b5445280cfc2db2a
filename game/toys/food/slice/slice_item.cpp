/*
 * Turns finger presses into cuts through a row of slices. A press starts two tweens, the depth
 * driver and the knife, and update() reads the driver to open and drop the slice. The knife's
 * tween then chains knifeDown, knifeRested, knifeUp and advanced, which readies the next slice.
 * The state flags decide which phase accepts a press or a lift, so they must change in that order.
 */
#include "game/toys/food/slice/slice_item.h"

#include "engine/core/log.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "engine/tween/tweens.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/slice/slice_controller.h"

namespace calmora {
namespace {

constexpr double kBuzzLock = 0.05;  // one pulse per this while the cut deepens

}  // namespace

void SliceItem::setCutSound(bool on) {
  // The handle doubles as the "already sawing" flag, so repeated calls never stack loops.
  if (on && !cutting_) cutting_ = play->sfx(cutClip, {.volume = 0.6f, .randomPitch = 0.05f, .loop = true});
  if (!on && cutting_) {
    play->stop(cutting_);
    cutting_ = nullptr;
  }
}

void SliceItem::stopTweens() {
  for (eng::TweenHandle& h : tweenBases_) h.kill();
  tweenBases_.clear();
}

void SliceItem::onDisable() {
  stopTweens();
  setCutSound(false);
}

void SliceItem::KnifeCut() {
  SliceController* c = controller.get();
  eng::Transform* knife = c ? c->knife.get() : nullptr;
  if (!knife || !c->knifeEnd) return;
  stopTweens();  // a knife still rising from a release goes down from where it is
  eng::Ref<SliceItem> self(this);
  // Only the driver restarts; depth_ stays. After a lift at 60, the next press must bring the
  // driver past 60 again before the slice opens further.
  driver_ = 0;
  track(eng::tween::to([self] { return self ? self->driver_ : 0.0f; },
                       [self](float v) {
                         if (SliceItem* s = self.get()) s->driver_ = v;
                       },
                       100.0f, valueMoveSp)
            .setTarget(*this));
  isCut = true;
  setCutSound(true);
  // With the defaults this takes 2 * 0.5 - 0.1 = 0.9 s, while the driver needs 0.5 s, so the slice
  // falls before the knife is down.
  track(eng::tween::move(*knife, c->knifeEnd->position(), 2 * cutTime - knightTime).onComplete([self] {
    if (SliceItem* s = self.get()) s->knifeDown();
  }));
}

void SliceItem::knifeDown() {
  SliceController* c = controller.get();
  if (!c || !c->knife || !c->knifeEnd) return;
  // From here a lift no longer calls Release, and the knife finishes its round by itself.
  isWaiting = true;
  setCutSound(false);
  eng::Ref<SliceItem> self(this);
  // The knife is already at this position: the tween serves as a timer that pauses and stops with
  // the others.
  track(eng::tween::move(*c->knife, c->knifeEnd->position(), timeDelay).onComplete([self] {
    if (SliceItem* s = self.get()) s->knifeRested();
  }));
}

void SliceItem::knifeRested() {
  SliceController* c = controller.get();
  if (!c || !c->knife || !c->knifeStart) return;
  eng::Ref<SliceItem> self(this);
  track(eng::tween::move(*c->knife, c->knifeStart->position(), timeUp).onComplete([self] {
    if (SliceItem* s = self.get()) s->knifeUp();
  }));
}

void SliceItem::knifeUp() {
  isWaiting = false;
  isInitMove = true;
  // With 8 slices the food ends at index 6: seven have fallen and the last piece stays.
  if (indexCut >= static_cast<int>(skinnedMeshRenderers.size()) - 2) {
    eng::log::info("Het");
    isGameComplete = true;
    if (SliceController* c = controller.get()) c->Finished();
    return;
  }
  eng::Transform* row = slicingItem.get();
  if (!row) return;
  eng::Ref<SliceItem> self(this);
  // isCut stays true during the slide, so presses are ignored until advanced(). A step of one
  // slice width, 0.34, brings the next cut to the knife.
  track(eng::tween::moveLocalZ(*row, row->localPosition().z - posZAdd, cutTime).onComplete([self] {
    if (SliceItem* s = self.get()) s->advanced();
  }));
}

void SliceItem::advanced() {
  isCut = false;
  isInitMove = false;
  ++indexCut;
  depth_ = driver_ = 0;
  isAddForce = false;
}

void SliceItem::Release() {
  stopTweens();
  isCut = false;
  SliceController* c = controller.get();
  if (c && c->knife && c->knifeStart) track(eng::tween::move(*c->knife, c->knifeStart->position(), cutTime));
  setCutSound(false);
}

void SliceItem::drop(int index) {
  // Set before the checks so update() drops once per cut; advanced() clears it.
  isAddForce = true;
  if (index < 0 || index >= static_cast<int>(skinnedMeshRenderers.size())) return;
  eng::MeshRenderer* slice = skinnedMeshRenderers[static_cast<size_t>(index)].get();
  if (!slice) return;
  slice->mesh().setBlendShapeWeight(0, 100);
  // Off the moving row, so the food sliding on does not carry the fallen slice with it.
  slice->transform().setParent(&transform(), true);
  if (auto* body = slice->getComponent<eng::Rigidbody>()) {
    body->setKinematic(false);
    body->setUseGravity(true);
    const eng::Vec3 forward = slicingItem ? slicingItem->rotation() * eng::Vec3{0, 0, -1} : eng::Vec3{0, 0, -1};
    // An impulse of 2 on the 0.2 mass set in buildFood adds a speed of 10, toward the row's front.
    body->addForce(forward * 2, eng::ForceMode::Impulse);
  }
  play->figures().add("slices");
}

void SliceItem::update() {
  const bool paused = play->paused();
  if (paused != paused_) {
    paused_ = paused;
    // The knife and the food stand still under a popup; a cut in progress is let go.
    for (eng::TweenHandle& h : tweenBases_) paused ? h.pause() : h.play();
    if (paused && isCut && !isWaiting && !isInitMove && !isGameComplete) Release();
    if (paused) setCutSound(false);
    else if (isCut && !isWaiting) setCutSound(true);
  }
  if (paused) return;

  bool down = false, up = false;
  for (const ToyFinger& f : play->fingers()) {
    // Only a new touch counts as a press, so a finger held through the slide must lift and press
    // again.
    down = down || f.began;
    up = up || (f.ended && !f.canceled);
  }
  // 1. Press
  if (down && !isCut && !isGameComplete) {
    if (eng::Transform* t = TUT.get()) t->gameObject().setActive(false);
    KnifeCut();
  }
  // 2. The slice under the knife opens as the cut deepens.
  if (isCut && driver_ > depth_ && indexCut < static_cast<int>(skinnedMeshRenderers.size())) {
    // The driver's 0.5 s run leaves room for about ten pulses per slice.
    const double now = eng::Time::time();
    if (enaVib && now - lastBuzz_ >= kBuzzLock) {
      lastBuzz_ = now;
      play->buzz();
    }
    if (eng::MeshRenderer* r = skinnedMeshRenderers[static_cast<size_t>(indexCut)].get())
      r->mesh().setBlendShapeWeight(0, depth_);
  }
  // 3. Release
  if (up && !isWaiting && !isGameComplete && !isInitMove) Release();
  // 4. The depth only rises.
  if (driver_ > depth_) depth_ = driver_;
  // 5. Cut through: the slice falls.
  if (depth_ >= 100 && !isAddForce) drop(indexCut);
  // 6. The meter while the knife saws.
  if (cutSounding()) {
    // The count carries over between cuts: 0.9 s of sawing gives one relax() and leaves about 0.4
    // s toward the next.
    timeCountRelax += eng::Time::deltaTime();
    if (timeCountRelax >= timeRelax) {
      timeCountRelax = 0;
      play->relax();
    }
  }
}

}  // namespace calmora
