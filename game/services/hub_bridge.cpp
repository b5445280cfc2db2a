/*
 * Holds the process's one shared HubBridge, created on first use.
 */
#include "game/services/hub_bridge.h"

namespace calmora {

HubBridge& HubBridge::get() {
  static HubBridge b;
  return b;
}

}  // namespace calmora
