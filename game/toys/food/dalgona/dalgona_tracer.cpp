/*
 * Compares the first finger's place with over_, kept from the last unpaused frame, and calls the
 * controller only on a change, so one pass takes one line.
 */
#include "game/toys/food/dalgona/dalgona_tracer.h"

#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"
#include "game/toys/food/dalgona/tach_keo_controller.h"

namespace calmora {

void DalgonaTracer::update() {
  TachKeoController* k = controller.get();
  eng::Transform* c = cell.get();
  if (!k || !c || play->paused()) return;
  auto fingers = play->fingers();
  const bool now = !fingers.empty() && !fingers[0].ended && !fingers[0].canceled && isOver(fingers[0], *c);
  if (now && !over_) k->OnSetPos(fingers[0]);
  if (!now && over_ && !fingers.empty()) k->OnReset(fingers[0]);
  // With no finger left to report, an empty one stands in; OnReset ignores its argument.
  if (!now && over_ && fingers.empty()) k->OnReset(ToyFinger{});
  over_ = now;
}

}  // namespace calmora
