#pragma once
// A pop-it board: two faces of bubbles. Arming restores every bubble of both faces and lets only
// one face take touches; each arming enables the other face than the last.
#include "engine/scene/component.h"
#include "game/toys/fidget/popit/node_pop_it.h"

#include <vector>

namespace calmora {

class ItemPopItController : public eng::Component {
  ENG_COMPONENT(ItemPopItController)
 public:
  eng::Ref<eng::GameObject> face1s, face2s;
  std::vector<eng::Ref<NodePopIt>> nodePopIts, nodeFace1, nodeFace2;
  int countNode = 0;     // bubbles of face 1, used as the count of either face
  bool isFase2 = true;   // true: the next arming enables face 1

  // Collects the bubbles when the board becomes active.
  void onEnable() override;

  // Restores every bubble, then arms one face.
  void ResetItem();
  void Init();

 private:
  static void collect(eng::GameObject* face, std::vector<eng::Ref<NodePopIt>>& out);
  static void setColliders(const std::vector<eng::Ref<NodePopIt>>& nodes, bool on);
};

}  // namespace calmora
