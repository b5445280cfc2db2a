/*
 * Copies both end positions into the line after the frame's updates, and leaves it as it was if
 * any reference is empty.
 */
#include "game/toys/fidget/elastic_ball/puffer_ball.h"

#include "engine/render/components/line_renderer.h"
#include "engine/scene/transform.h"

namespace calmora {

void PufferBall::postUpdate() {
  eng::LineRenderer* line = linea.get();
  const eng::Transform* a = startPoint.get();
  const eng::Transform* b = endPoint.get();
  if (!line || !a || !b) return;
  line->setPosition(0, a->position());
  line->setPosition(1, b->position());
}

}  // namespace calmora
