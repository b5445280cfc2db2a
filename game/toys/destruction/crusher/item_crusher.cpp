/*
 * Hands a contact to the item's controller, with this item's break count and clips, until isBreak
 * is set.
 */
#include "game/toys/destruction/crusher/item_crusher.h"

#include "game/toys/destruction/crusher/crusher_controller.h"

namespace calmora {

void ItemCrusher::onCollisionEnter(const eng::Collision3D&) {
  CrusherController* c = crusherController.get();
  if (c && !c->isBreak) c->BreakModel(countBreak, clipBreaks);
}

}  // namespace calmora
