/*
 * Gives the spring grab a one-bit ray mask, layer index 3 becoming 8, and its pause test.
 */
#include "game/input/multi_drag_rigidbody_2d.h"

#include "game/services/hub_bridge.h"

namespace calmora {

uint32_t MultiDragRigidbody2D::rayMask() const {
  return 1u << (static_cast<unsigned>(layerMask) % 32u);
}

bool MultiDragRigidbody2D::skipFrame() const { return eng::service<HubBridge>()->paused(); }

}  // namespace calmora
