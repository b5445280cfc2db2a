/*
 * Keeps a food on the board by cloning a random template and sliding the copy to the knife.
 * InitGame runs from start() and again after Finished(). The copy ignores presses until its slide
 * ends and Ready() is called.
 */
#include "game/toys/food/slice/slice_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/slice/slice_item.h"

namespace calmora {

void SliceController::update() {
  if (eng::GameObject* t = tutCut.get()) {
    const bool show = !play->paused();
    if (t->activeSelf() != show) t->setActive(show);
  }
}

void SliceController::InitGame() {
  if (eng::GameObject* old = itemCut.get()) {
    // Going inactive first lets SliceItem::onDisable end its tweens and the looping saw.
    old->setActive(false);
    gameObject().world().destroy(*old);
  }
  itemCut = nullptr;
  if (sliceItems.empty() || !posStart || !posTarget) {
    eng::log::warn("SliceController: nothing to serve");
    return;
  }
  const int pick = eng::Random::global().range(0, static_cast<int>(sliceItems.size()));
  eng::GameObject* from = sliceItems[static_cast<size_t>(pick)].get();
  if (!from) return;
  eng::GameObject& item = gameObject().world().instantiate(*from, &transform());
  item.setName("Food");
  item.transform().setPosition(posStart->position());
  item.setActive(true);
  itemCut = &item;
  auto* s = item.getComponent<SliceItem>();
  if (!s) return;
  // Templates carry no controller, and without one the copy could not find the knife.
  s->controller = this;
  eng::Ref<SliceItem> ref(s);
  eng::tween::move(item.transform(), posTarget->position(), 1).onComplete([ref] {
    if (SliceItem* it = ref.get()) it->Ready();
  });
}

void SliceController::Finished() {
  // Counting follows InitGame, so the finished food counts even when nothing new is served.
  callLater("serve", 1, [this] {
    InitGame();
    play->countAction();
    play->figures().add("foods");
  });
}

}  // namespace calmora
