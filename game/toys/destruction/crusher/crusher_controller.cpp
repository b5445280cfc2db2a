/*
 * Turns the two rollers and runs the chosen item from drop to feeding back. OnEarned swaps in a
 * fresh copy, the item's touch calls BreakModel, and the breaking coroutine cuts it up and returns
 * the pieces from above one by one. isBreak lets just one sequence start per item; OnEarned clears
 * it for the next.
 */
#include "game/toys/destruction/crusher/crusher_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/mesh_destroy.h"
#include "game/toys/destruction/crusher/item_crusher.h"

namespace calmora {

void CrusherController::update() {
  if (play->paused()) return;
  // With speedRotate at 10 this is 100 a second, whatever the frame rate.
  const float turn = 10 * speedRotate * eng::Time::deltaTime();
  if (eng::Transform* a = posRotateOne.get()) a->rotate({-turn, 0, 0});
  if (eng::Transform* b = posRotateTwo.get()) b->rotate({turn, 0, 0});
}

void CrusherController::Drop() {
  DesignPicker* p = picker.get();
  if (!p || play->paused()) return;
  // A negative selection means nothing has been picked yet, so item 0 is used.
  p->OnClickChooseItem(p->selected() >= 0 ? p->selected() : 0);
}

void CrusherController::OnEarned(int id) {
  isBreak = false;
  // Has to stop before the swap: the sequence looks up the current item afresh, so an old one
  // would go on to break the new item.
  stopRoutine(sequence_);
  meshDestroys.clear();
  fed_ = 0;
  // The old item and every fragment of it go with its copy.
  eng::GameObject* item = models.swapTo(id);
  if (!item) return;
  if (auto* crusher = item->getComponentInChildren<ItemCrusher>()) crusher->crusherController = this;
  play->figures().set("design", id);
}

std::vector<MeshDestroy*> CrusherController::fragments() const {
  eng::GameObject* item = models.current();
  return item ? item->getComponentsInChildren<MeshDestroy>() : std::vector<MeshDestroy*>{};
}

void CrusherController::BreakModel(int countBreak, const std::vector<eng::audio::ClipPtr>& clips) {
  if (isBreak) return;
  isBreak = true;
  sequence_ = startRoutine(breaking(countBreak, clips));
}

// Takes the clips by value because the coroutine runs on long after the caller's list may be gone.
eng::Routine CrusherController::breaking(int countBreak, std::vector<eng::audio::ClipPtr> clips) {
  auto& rng = eng::Random::global();
  for (int i = 0; i < countBreak; ++i) {
    co_await eng::seconds(rng.range(1.0f, 2.0f));
    if (!clips.empty()) play->sfx(clips[static_cast<size_t>(rng.range(0, static_cast<int>(clips.size())))], {.randomPitch = 0.08f});
    play->buzz();
    play->relax();
    // Collected anew for each break, so a second break works on the pieces then under the item.
    for (MeshDestroy* m : fragments()) {
      m->DestroyMesh();
      eng::log::info("Breaked");
    }
    play->figures().add("breaks");
  }
  co_await eng::seconds(0.5);
  meshDestroys.clear();
  for (MeshDestroy* m : fragments()) {
    // Kept as Refs because feeding takes timeSpawn per piece, 7 s for twenty at 0.35, and a piece
    // may vanish before its turn.
    meshDestroys.emplace_back(m);
    if (auto* c = m->getComponent<eng::Collider>()) c->setTrigger(true);  // they fall away
  }
  for (const auto& ref : meshDestroys) {
    MeshDestroy* m = ref.get();
    if (!m) continue;
    // A world position used as a local one: the two agree only while the piece's parent stays at
    // the origin.
    if (posSpawn) m->transform().setLocalPosition(posSpawn->position());
    if (auto* c = m->getComponent<eng::Collider>()) c->setTrigger(false);
    if (auto* b = m->getComponent<eng::Rigidbody>()) {
      // Drops the speed gained while falling away, so each piece starts from rest.
      b->setVelocity({});
      b->setAngularVelocity({});
    }
    eng::log::info("SetPos");
    ++fed_;
    play->figures().add("fed");
    co_await eng::seconds(timeSpawn);
  }
}

}  // namespace calmora
