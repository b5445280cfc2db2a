/*
 * Gathers a board's bubbles when it is enabled and, at each arming, restores them all, then
 * switches touch colliders on for one face and off for the other.
 */
#include "game/toys/fidget/popit/item_pop_it_controller.h"

#include "engine/physics3d/collider.h"
#include "engine/scene/game_object.h"

namespace calmora {

void ItemPopItController::collect(eng::GameObject* face, std::vector<eng::Ref<NodePopIt>>& out) {
  out.clear();
  if (!face) return;
  for (NodePopIt* n : face->getComponentsInChildren<NodePopIt>(true)) out.emplace_back(n);
}

void ItemPopItController::onEnable() {
  collect(&gameObject(), nodePopIts);
  collect(face1s.get(), nodeFace1);
  collect(face2s.get(), nodeFace2);
  countNode = static_cast<int>(nodeFace1.size());
}

void ItemPopItController::setColliders(const std::vector<eng::Ref<NodePopIt>>& nodes, bool on) {
  for (const auto& n : nodes)
    if (NodePopIt* node = n.get())
      if (auto* c = node->getComponent<eng::Collider>()) c->setEnabled(on);
}

void ItemPopItController::ResetItem() {
  for (const auto& n : nodePopIts)
    if (NodePopIt* node = n.get()) node->Init();
  Init();
}

void ItemPopItController::Init() {
  setColliders(nodeFace1, isFase2);
  setColliders(nodeFace2, !isFase2);
  // Flipped after use: from true, the first arming opens face 1 and the second face 2, so Init
  // must run once per turn of the board.
  isFase2 = !isFase2;
}

}  // namespace calmora
