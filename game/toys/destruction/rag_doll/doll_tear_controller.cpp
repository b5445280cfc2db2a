#include "game/toys/destruction/rag_doll/doll_tear_controller.h"

#include "engine/render/components/line_renderer.h"
#include "engine/scene/transform.h"

namespace calmora {

void DollTearController::postUpdate() {
  for (size_t i = 0; i < connectingWires.size() && i < PosConnects.size(); ++i) {
    eng::LineRenderer* line = connectingWires[i].get();
    const eng::Transform* to = PosConnects[i].get();
    if (!line || !to) continue;
    line->setPosition(0, line->transform().position());
    line->setPosition(1, to->position());
  }
}

}  // namespace calmora
