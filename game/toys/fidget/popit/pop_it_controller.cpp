/*
 * Runs the cycle of a board: ShowDesign swaps in a copy and calls Init, which refills the count,
 * resets the board and has arm() open it to touches after a short delay. Each pop comes back
 * through CheckPop. The one that empties the face locks clicks and starts turn(), whose finished
 * rotation calls Init again for the other face.
 */
#include "game/toys/fidget/popit/pop_it_controller.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/fresh_pick.h"

namespace calmora {

void PopItController::ShowDesign(int id) {
  if (id < 0 || id >= static_cast<int>(items.size()) || !items[static_cast<size_t>(id)]) return;
  // A turn still waiting belongs to the old board: left alone it would turn the new one and
  // arm the wrong face.
  stopRoutine(turn_);
  stopRoutine(arm_);
  tilt_.kill();
  rotation_.kill();
  if (ItemPopItController* old = itemPopIt.get()) world().destroy(old->gameObject());
  itemPopIt.reset();
  for (auto& t : items)
    if (ItemPopItController* tmpl = t.get()) tmpl->gameObject().setActive(false);
  const eng::GameObject& source = items[static_cast<size_t>(id)]->gameObject();
  eng::GameObject& board = world().instantiate(source, &transform());
  board.setName("Board");
  board.transform().setLocalPosition(source.transform().localPosition());
  board.transform().setLocalRotation(eng::Quat::identity());
  board.setActive(true);
  itemPopIt = eng::Ref<ItemPopItController>(board.getComponent<ItemPopItController>());
  // A new board starts on its first face; the tilt and the turn both take their base angle from
  // this flag.
  isFace2 = false;
  design_ = id;
  play->figures().set("design", id);
  Init();
}

void PopItController::Init() {
  ItemPopItController* board = itemPopIt.get();
  if (!board) return;
  countNode = board->countNode;
  board->ResetItem();
  stopRoutine(arm_);
  arm_ = startRoutine(arm());
}

eng::Routine PopItController::arm() {
  co_await eng::seconds(kArmDelay);
  isDisableClick = false;
}

void PopItController::playClick() {
  if (nodeClicks.empty()) return;
  lastClick = freshPick(static_cast<int>(nodeClicks.size()), lastClick);
  play->sfx(nodeClicks[static_cast<size_t>(lastClick)]);
}

void PopItController::CheckPop(eng::Transform& posCheck) {
  play->relax();
  playClick();
  play->buzz();
  play->figures().add("popped");
  --countNode;
  ItemPopItController* board = itemPopIt.get();
  // Only the pop that empties the face gets past this branch, and the lock keeps a second turn
  // from starting.
  if (countNode > 0 || isDisableClick) {
    if (!board) return;
    eng::Vec3 p = posCheck.position();
    p.z = 0;
    // With z dropped, a bubble at (3, 4) gives n = (0.6, 0.8), so the board tilts to 3.6 degrees
    // on X and 4.8 on Y, or 184.8 on the second face.
    eng::Vec3 n = p.normalized();
    float b = isFace2 ? 180.0f : 0.0f;
    tilt_.kill();
    tilt_ = eng::tween::rotateLocal(board->transform(),
                                    eng::Vec3{kTiltDegrees * n.x, kTiltDegrees * n.y + b, kTiltDegrees * n.z},
                                    kTiltSeconds);
    return;
  }
  isDisableClick = true;
  isFace2 = !isFace2;
  stopRoutine(turn_);
  turn_ = startRoutine(turn());
}

eng::Routine PopItController::turn() {
  co_await eng::seconds(kTurnDelay);
  ItemPopItController* board = itemPopIt.get();
  if (!board) co_return;
  // The tilt and the turn both drive the board's local rotation, so the tilt has to stop first.
  tilt_.kill();
  eng::Ref<PopItController> self(this);
  rotation_ = eng::tween::rotateLocal(board->transform(), eng::Vec3{0, isFace2 ? 180.0f : 0.0f, 0}, kTurnSeconds)
                  .onComplete([self] {
                    // The callback holds a Ref instead of this, so it does nothing if the
                    // controller is gone by then.
                    if (auto* c = self.get()) c->Init();
                  });
  play->figures().add("faceTurns");
  play->modelOfferByCount();
}

}  // namespace calmora
