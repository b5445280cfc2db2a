/*
 * Runs one board from choice to clearing and over again. A chosen design replaces the board with
 * an active copy of its template; Init then takes the bubble count, resets the board and opens
 * touches after a short delay. Each pop comes in through CheckPop, which counts down and either
 * tilts the board or, at zero, locks touches and starts turn. The end of that turn calls Init
 * again, which arms the other face.
 */
#include "game/toys/fidget/popit/pop_it_controller.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_controller.h"

namespace calmora {

void PopItController::OnClickChooseItem(int id) {
  if (auto* p = picker.get()) p->OnClickChooseItem(id);
}

void PopItController::OnEarned(int id) {
  if (auto* p = picker.get()) p->OnEarned(id);
}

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
  // A fresh board arms face 1 first, so this must start at the front too, whatever side the old
  // board showed.
  isFace2 = false;
  design_ = id;
  if (auto* f = figures.get()) f->set("design", id);
  Init();
}

void PopItController::Init() {
  ItemPopItController* board = itemPopIt.get();
  if (!board) return;
  // Filled by the board's onEnable, so the board has to be active before Init.
  countNode = board->countNode;
  board->ResetItem();
  stopRoutine(arm_);
  arm_ = startRoutine(arm());
}

eng::Routine PopItController::arm() {
  co_await eng::seconds(kArmDelay);
  isDisbleClick = false;
}

void PopItController::playClick() {
  if (nodeClicks.empty()) return;
  auto* audio = AudioController::instance();
  if (!audio) return;
  int pick = eng::Random::global().range(0, static_cast<int>(nodeClicks.size()));
  audio->PlaySfx(nodeClicks[static_cast<size_t>(pick)]);
}

void PopItController::CheckPop(eng::Transform& posCheck) {
  if (auto* relax = CanvasProcessRelax::instance()) relax->SetRelax(1, true, 0.2f);
  playClick();
  if (auto* v = VibrationController::instance()) v->Vibrate();
  if (auto* f = figures.get()) f->add("popped");
  --countNode;
  ItemPopItController* board = itemPopIt.get();
  if (countNode > 0 || isDisbleClick) {
    if (!board) return;
    eng::Vec3 p = posCheck.position();
    p.z = 0;
    eng::Vec3 n = p.normalized();
    // The tilt target is absolute, so the back face needs its 180 degrees added or the tilt would
    // swing the board round to the front.
    float b = isFace2 ? 180.0f : 0.0f;
    tilt_.kill();
    tilt_ = eng::tween::rotateLocal(board->transform(),
                                    eng::Vec3{kTiltDegrees * n.x, kTiltDegrees * n.y + b, kTiltDegrees * n.z},
                                    kTiltSeconds);
    return;
  }
  isDisbleClick = true;
  // Flipped before the turn starts, because turn reads it as the side to show.
  isFace2 = !isFace2;
  stopRoutine(turn_);
  turn_ = startRoutine(turn());
}

eng::Routine PopItController::turn() {
  co_await eng::seconds(kTurnDelay);
  ItemPopItController* board = itemPopIt.get();
  if (!board) co_return;
  // Tilt and turn write the same rotation and would fight.
  tilt_.kill();
  // The tween can outlive this component, so the callback checks a reference instead of keeping
  // this.
  eng::Ref<PopItController> self(this);
  rotation_ = eng::tween::rotateLocal(board->transform(), eng::Vec3{0, isFace2 ? 180.0f : 0.0f, 0}, kTurnSeconds)
                  .onComplete([self] {
                    if (auto* c = self.get()) c->Init();
                  });
  if (auto* f = figures.get()) f->add("faceTurns");
  if (auto* p = picker.get()) p->CheckModelOfferBuyCount();
}

}  // namespace calmora
