/*
 * Keeps a per-context log of shown ads, pairing each with the placement stored beforehand for its
 * kind, and routes analytics events.
 */
#include "game/ads/ads_activity.h"

#include "game/services/remote_config_controller.h"

namespace calmora {

AdsActivity* AdsActivity::current() {
  eng::Context* ctx = eng::Context::current();
  return ctx ? &ctx->system<AdsActivity>() : nullptr;
}

void AdsActivity::setPendingPlacement(AdKind kind, std::string placement) {
  pending_[static_cast<int>(kind)] = std::move(placement);
}

// The name is moved out before the other overload clears the slot, so one placement never labels
// two shows.
void AdsActivity::noteShown(AdKind kind) { noteShown(kind, std::move(pending_[static_cast<int>(kind)])); }

void AdsActivity::noteShown(AdKind kind, std::string placement) {
  pending_[static_cast<int>(kind)].clear();
  shown_.push_back({kind, std::move(placement)});
}

void sendAdsAnalytics(std::string_view name, const std::vector<AnalyticsParameter>& params) {
  if (auto* rc = eng::service<RemoteConfigController>()) rc->FASetEvent(name, params);
  else remoteConfigService().logEvent(name, params);
}

}  // namespace calmora
