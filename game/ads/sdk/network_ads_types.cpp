/*
 * Turns the ad network's values into text for logs.
 */
#include "game/ads/sdk/network_ads_sdk.h"

#include <fmt/format.h>

namespace calmora {

std::string ResponseInfo::toString() const {
  // Doubled braces are fmt's escape for literal ones, so the text reads "{ ResponseId: a,
  // AdSource: b, Adapter: c }".
  return fmt::format("{{ ResponseId: {}, AdSource: {}, Adapter: {} }}", responseId,
                     loadedAdapterResponseInfo.adSourceName, loadedAdapterResponseInfo.adapterClassName);
}

std::string AdError::toString() const { return fmt::format("Code: {}, Message: {}", code, message); }

const char* adapterStateName(AdapterState s) { return s == AdapterState::Ready ? "Ready" : "NotReady"; }
const char* appStateName(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

}  // namespace calmora
