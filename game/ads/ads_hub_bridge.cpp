/*
 * Holds the one shared bridge, created on first use with its callbacks empty.
 */
#include "game/ads/ads_hub_bridge.h"

namespace calmora {

AdsHubBridge& AdsHubBridge::get() {
  static AdsHubBridge b;
  return b;
}

}  // namespace calmora
