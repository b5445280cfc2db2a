/*
 * A tap tells the shared brush to erase or change colour, then moves the marker.
 */
#include "game/toys/calm/chalkboard/chalk_tool.h"

#include "engine/scene/transform.h"
#include "game/toys/common/picture_brush.h"

namespace calmora {

void ChalkTool::Take(const ToyFinger&) {
  PictureBrush* b = brush.get();
  if (!b) return;
  if (colour < 0)
    b->Cancellino();
  else
    b->CambiaColore(colour);
  if (eng::Transform* m = marker.get()) {
    // Only x follows the tool; height and depth stay.
    const eng::Vec3 at = transform().position();
    m->setPosition({at.x, m->position().y, m->position().z});
  }
}

}  // namespace calmora
